/*
 * Builds the play scene's stage once, at the first frame: it waits for the context, takes the
 * stage id from the StageManager and instantiates the template that id falls on. A missing
 * manager, an empty list or an empty entry throws before anything is built.
 */
#include "game/GameManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Context.h"
#include "game/StageManager.h"

void GameManager::Fields(engine::FieldVisitor& v) {
    v("_stagePrefabs", _stagePrefabs);
}

int GameManager::StageIndex(int stageId, int count) {
    // In C++ the remainder takes the sign of stageId, so a negative one is moved up by count. With
    // three templates, id 7 gives 1, and id -1 gives -1 + 3 = 2. The count must not be zero.
    const int remainder = stageId % count;
    return remainder < 0 ? remainder + count : remainder;
}

void GameManager::OnFirstFrame() {
    LoadStageAsync().Forget("GameManager.LoadStageAsync");
}

// The play scene may go away while the context is still starting; this then ends at the wait.
engine::BoundTask<> GameManager::LoadStageAsync() {
    OrvFramework::Fw::Context* context = co_await OrvFramework::Fw::Context::GetContextAsync();

    StageManager* stages = context->GetManager<StageManager>();
    if (stages == nullptr) {
        throw std::runtime_error("no StageManager is registered in the context, so \"" +
                                 Owner().Name() + "\" builds no stage");
    }
    // Has to come before StageIndex, which divides by the size of the list.
    if (_stagePrefabs.empty()) {
        throw std::runtime_error("_stagePrefabs of \"" + Owner().Name() +
                                 "\" is empty, so no stage is built");
    }
    const int index = StageIndex(stages->stageId(), static_cast<int>(_stagePrefabs.size()));
    const auto stage = _stagePrefabs[static_cast<std::size_t>(index)].Get();
    if (stage == nullptr) {
        throw std::runtime_error("_stagePrefabs[" + std::to_string(index) + "] of \"" +
                                 Owner().Name() + "\" names no template, so no stage is built");
    }
    engine::Instantiate(*stage);
    // Set last, so it names a template only once that template has been instantiated.
    builtTemplateName_ = stage->name;
}
