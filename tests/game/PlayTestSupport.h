#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/splines/SplineAnimate.h"
#include "game/PlayRegistration.h"
#include "game/PlayerController.h"
#include "game/TrashCollecter.h"
#include "support/EngineTest.h"

namespace playtest {

// The templates of tests/game/fixtures/play/templates.
inline constexpr const char* kPiece = "cf9db2df60a5f1273d6f8e51048ebacb";
inline constexpr const char* kCharacterA = "23cd503d52fd6adf58d69f258b5463f2";  // limit 100
inline constexpr const char* kCharacterB = "e64efd623fea3cefb745a08648c4ee53";  // limit 200
inline constexpr const char* kCharacterNoCollector = "5019d7caba9ffbd5205ac1b6ab057703";
inline constexpr const char* kBeltRider = "10fad8309bcf7bd323eb4d0669e71def";     // 0.5 s
inline constexpr const char* kThrowRider = "bc7cfcada41f7b03cf633dbdf0169bd2";    // 0.3 s
inline constexpr const char* kInstantRider = "51254ebf6dd288d4939c93943e8a033e";  // 0 s
inline constexpr const char* kMoneyRider = "5a030d311914b33f111181e25e78bdb0";    // 0.2 s
inline constexpr const char* kCrashEffect = "e51dc623b25dae3c472c4b14b977ec7e";
inline constexpr const char* kGradeUpEffect = "50d04c8bb21d95775d0a70712d49d5b6";
inline constexpr const char* kDropOffArea = "0251a8950dfee87722f7cfb68dbffe51";
inline constexpr const char* kGradeUpArea = "a268a6098a08762c4ddd52b1b9a28f86";  // price 30
inline constexpr const char* kCleanArea = "ea6da1b48b08eae458fd2cabd3dce824";    // price 50

// Where things stand in the play tests: areas 10 m apart, the player waiting away from them
// and the litter brought to one spot of its own.
inline const engine::Vector3 kHome{0.0f, 0.0f, -30.0f};
inline const engine::Vector3 kLitterSpot{30.0f, 0.0f, -30.0f};

// Resolves {"ref": id} to objects of the test, for setting private editor fields the way a
// file does.
class IdMap final : public engine::ReadContext {
  public:
    explicit IdMap(std::map<std::int64_t, engine::Object*> ids) : ids_(std::move(ids)) {}
    engine::Object* ResolveLocal(std::int64_t id) override {
        const auto found = ids_.find(id);
        return found != ids_.end() ? found->second : nullptr;
    }

  private:
    std::map<std::int64_t, engine::Object*> ids_;
};

inline void SetFields(engine::Component& component, const engine::Json& fields,
                      std::map<std::int64_t, engine::Object*> ids = {}) {
    IdMap map(std::move(ids));
    engine::FieldVisitor visitor(fields, map);
    component.Fields(visitor);
}

// The number of frames of `step` after which a game-time span counted from the next frame is
// over: the same single-precision sum that the engine's delays keep.
inline int FramesToReach(float span, float step) {
    float sum = 0.0f;
    int frames = 0;
    do {
        sum += step;
        ++frames;
    } while (sum < span);
    return frames;
}

inline engine::SceneObject* FindDescendant(engine::SceneObject& root, std::string_view name) {
    for (engine::Transform* child : root.GetTransform().Children()) {
        if (child->Owner().Name() == name) {
            return &child->Owner();
        }
        if (engine::SceneObject* deeper = FindDescendant(child->Owner(), name)) {
            return deeper;
        }
    }
    return nullptr;
}

// Notes the frame in which each child of a parent first shows up, so that rides can be timed
// from the outside. Call Scan() after every frame.
class ChildLog {
  public:
    explicit ChildLog(engine::Transform& parent) : parent_(&parent) {}
    void Scan(int frame) {
        engine::Transform* parent = parent_.Get();
        if (parent == nullptr) {
            return;
        }
        for (engine::Transform* child : parent->Children()) {
            const engine::ObjectId id = child->Owner().Id();
            if (seen_.insert({id.index, id.generation}).second) {
                frames_.push_back(frame);
            }
        }
    }
    // First-seen frames, in order of appearance.
    const std::vector<int>& Frames() const { return frames_; }
    int Count() const { return static_cast<int>(frames_.size()); }

  private:
    engine::Ref<engine::Transform> parent_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen_;
    std::vector<int> frames_;
};

// A fresh engine with the play's components, the project's layers and the play fixtures.
class PlayTest : public testsupport::EngineTest {
  protected:
    PlayTest() {
        engine::RegisterEngineComponents();
        RegisterPlayComponents();
        engine::Layers::SetNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
                                  "", "", "Player", "Trash", "Area", "Collector"});
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/game/fixtures/play");
    }

    static engine::SceneObject* Spawn(const char* guid, engine::Vector3 position) {
        const auto source = engine::AssetDatabase::FindTemplate(guid);
        if (source == nullptr) {
            ADD_FAILURE() << "no fixture template " << guid;
            return nullptr;
        }
        return engine::Instantiate(*source, position, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    }

    // `count` litter pieces at one spot.
    static std::vector<engine::Ref<engine::SceneObject>> SpawnPieces(int count,
                                                                     engine::Vector3 at) {
        std::vector<engine::Ref<engine::SceneObject>> pieces;
        for (int i = 0; i < count; ++i) {
            pieces.emplace_back(Spawn(kPiece, at));
        }
        return pieces;
    }

    // Runs frames, noting after each the frame number (counted from 1) to the callback.
    void FramesWith(int count, float step, const std::function<void(int)>& afterFrame) {
        for (int i = 1; i <= count; ++i) {
            Frame(step);
            afterFrame(i);
        }
    }

    // Every error line written so far is a failure, shown with its text.
    void ExpectNoErrors() const {
        for (const engine::LogLine& line : log_.Errors()) {
            ADD_FAILURE() << "error line: " << line.text << " [" << line.context << "]";
        }
    }

    engine::LogCapture log_;
};

// The player as the play scene has it: a character controller on the root, the core (a ball on
// the player layer) as a child, and the controller with two grades, built the way a file
// builds it. `overrides` replaces editor fields of the controller.
struct Player {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* core = nullptr;
    engine::CharacterController* shape = nullptr;
    PlayerController* controller = nullptr;

    TrashCollecter* Collector() const { return controller->trashCollecter(); }
    int Carried() const { return Collector() != nullptr ? Collector()->collectCount() : -1; }
    void MoveTo(engine::Vector3 position) const { root->GetTransform().SetPosition(position); }
};

inline engine::Json TwoGrades() {
    return engine::Json::array({
        {{"ccCenter", {0, 0.93, 0}}, {"ccRadius", 1}, {"prefab", {{"template", kCharacterA}}}},
        {{"ccCenter", {0, 1.5, 0}}, {"ccRadius", 2}, {"prefab", {{"template", kCharacterB}}}},
    });
}

inline Player BuildPlayer(engine::Scene& scene, const engine::Json& overrides = {}) {
    Player player;
    player.root = &scene.CreateObject("Player");
    player.root->SetLayer(engine::Layers::NameToLayer("Player"));
    player.root->GetTransform().SetPosition(kHome);
    player.shape = &player.root->AddComponent<engine::CharacterController>();
    player.core = &scene.CreateObject("Core");
    player.core->SetLayer(engine::Layers::NameToLayer("Player"));
    player.core->GetTransform().SetParent(&player.root->GetTransform(), false);
    player.core->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    player.controller = &player.root->AddComponent<PlayerController>();
    engine::Json fields = {
        {"_playerCore", {{"ref", 1}}},
        {"_characterController", {{"ref", 2}}},
        {"_gradeSettings", TwoGrades()},
        {"_gradeUpEffectPrefab", {{"template", kGradeUpEffect}}},
    };
    if (overrides.is_object()) {
        fields.update(overrides);
    }
    SetFields(*player.controller, fields, {{1, player.core}, {2, player.shape}});
    return player;
}

// A test that plays with a player: the player stands at kHome, its character built.
class PlayerTest : public PlayTest {
  protected:
    void StartPlayer(const engine::Json& overrides = {}) {
        player_ = BuildPlayer(*scene_, overrides);
        Frames(2);
    }

    // Brings `count` pieces to the litter spot and walks the player over them; it comes back
    // home in the next frame, with what it could carry.
    void Carry(int count) {
        SpawnPieces(count, kLitterSpot);
        player_.MoveTo(kLitterSpot);
        Frame();
        player_.MoveTo(kHome);
        Frame();
    }

    // Walks the player into an area; it stays there until moved.
    void Enter(const engine::SceneObject& area, float step = 0.02f) {
        player_.MoveTo(area.GetTransform().Position());
        Frame(step);
    }

    Player player_;
};

}  // namespace playtest
