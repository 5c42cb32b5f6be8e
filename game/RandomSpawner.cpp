/*
 * On the first frame the ignore boxes are collected, a template generator is made, and the grid is
 * walked column by column. Each point is jittered, tested against the boxes and, if free, given a
 * piece by PlacePiece. Two random sources stay apart: the engine's shared one moves the points,
 * the spawner's own chooses the templates. A template that cannot be used ends the whole walk;
 * pieces placed before it stay.
 */
#include "game/RandomSpawner.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "framework/fw/CollectionExtentions.h"

namespace {

// Unsigned arithmetic wraps, and the shifted hash makes the order of the values count: the same
// numbers in another order generally give another seed.
std::uint32_t Mix(std::uint32_t hash, std::uint32_t value) {
    hash ^= value + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    return hash;
}

}  // namespace

void RandomSpawner::Fields(engine::FieldVisitor& v) {
    v("_spawnIgnoreList", _spawnIgnoreList);
    v("_rect", _rect);
    v("_prefabs", _prefabs);
    v("_noise", _noise);
}

void RandomSpawner::OnFirstFrame() {
    _spawnIgnoreList.CollectIgnoreBoxes();
    engine::StandardRandom picker = MakePicker();
    if (!(_rect.x > 0.0f)) {
        return;
    }
    // The bounds are read again after every point, as the loop conditions say.
    for (int i = 0; static_cast<float>(i) < _rect.x; ++i) {
        // Fractional counts round up: a _rect.y of 2.5 gives rows 0, 1 and 2.
        for (int j = 0; static_cast<float>(j) < _rect.y; ++j) {
            const engine::Vector3 origin = GetTransform().Position();
            const float jitterX = engine::Random::Range(-_noise.x, _noise.x);
            const float jitterZ = engine::Random::Range(-_noise.y, _noise.y);
            const engine::Vector3 point = GridPoint(i, j, origin, jitterX, jitterZ);
            // The test sees the jittered point, so a piece cannot be shifted into a box
            // afterwards. A skipped point takes no number from picker.
            if (_spawnIgnoreList.Contains(point)) {
                continue;
            }
            if (!PlacePiece(point, picker)) {
                return;
            }
        }
    }
}

engine::Vector3 RandomSpawner::GridPoint(int column, int row, engine::Vector3 origin, float jitterX,
                                         float jitterZ) const {
    // With width 10 and 5 columns the spacing is 2: column 0 lies at -5 and column 4 at 3 from the
    // origin, before jitter.
    const float x = static_cast<float>(column) * (_rect.width / _rect.x) - _rect.width * 0.5f +
                    origin.x + jitterX;
    const float z = static_cast<float>(row) * (_rect.height / _rect.y) - _rect.height * 0.5f +
                    origin.z + jitterZ;
    return {x, origin.y, z};
}

bool RandomSpawner::PlacePiece(engine::Vector3 point, engine::StandardRandom& picker) {
    const engine::TemplateRef chosen =
        OrvFramework::Fw::CollectionExtentions::PickRandom(_prefabs, picker);
    const auto source = chosen.Get();
    if (source == nullptr) {
        // Ends the spawn with one error line (the engine logs a throwing start hook).
        throw std::runtime_error(_prefabs.empty()
                                     ? "_prefabs is empty, so no litter is placed"
                                     : "a _prefabs entry names no template; the spawn stops");
    }
    engine::SceneObject* piece =
        engine::Instantiate(*source, point, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (piece == nullptr) {
        return false;  // a broken template: its loader has written the error line
    }
    piece->GetTransform().SetParent(&GetTransform(), true);
    return true;
}

engine::StandardRandom RandomSpawner::MakePicker() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr || !runtime->Config().seed) {
        return engine::StandardRandom();
    }
    const engine::Vector3 place = GetTransform().Position();
    std::uint32_t seed = *runtime->Config().seed;
    seed = Mix(seed, static_cast<std::uint32_t>(engine::Time::FrameCount()));
    // The bits of the floats are mixed, not rounded values, so places less than a metre apart
    // still generally seed differently.
    seed = Mix(seed, std::bit_cast<std::uint32_t>(place.x));
    seed = Mix(seed, std::bit_cast<std::uint32_t>(place.y));
    seed = Mix(seed, std::bit_cast<std::uint32_t>(place.z));
    return engine::StandardRandom(static_cast<int>(seed));
}
