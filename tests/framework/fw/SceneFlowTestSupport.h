#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/mediation/MediationManager.h"
#include "support/ContextBootTest.h"

namespace scene_flow_test {

// Scene loads that stay in flight until CompleteAll, counted as they are asked for.
class HeldLoads {
  public:
    OrvFramework::Fw::SceneManager::SceneLoader Loader() {
        return [this](std::string_view name) {
            names_.emplace_back(name);
            engine::TaskCompletionSource<engine::Scene*> load;
            pending_.push_back(load);
            return engine::AsyncOperation<engine::Scene*>(load);
        };
    }
    // Completes every load still held, loading its scene now.
    void CompleteAll() {
        for (; completed_ < pending_.size(); ++completed_) {
            pending_[completed_].SetResult(engine::AssetDatabase::LoadSceneNow(names_[completed_]));
        }
    }
    std::size_t Count() const { return pending_.size(); }

  private:
    std::vector<std::string> names_;
    std::vector<engine::TaskCompletionSource<engine::Scene*>> pending_;
    std::size_t completed_ = 0;
};

inline std::string FixtureRoot() {
    return std::string(ORV_TEST_FIXTURES_DIR) + "/framework/fw/fixtures/scenes";
}

// The manager templates of the fixture folder.
inline constexpr const char* kSceneManagerGuid = "d1a7f3c09e2b46c58a0f71e3b95c2d64";
inline constexpr const char* kMediationManagerGuid = "4e8b2a61f0c94d37b5e21a9c0f6d3b78";

// The game-system scene as a run opens it (BootWithDummyCamera), whose start-up creates the
// managers of the fixture settings: a SceneManager and a MediationManager with enabledLog on,
// so the gate opens in the first frame after the context is published. Settings() may be
// changed before the boot.
class BootedContextTest : public testsupport::ContextBootTest<> {
  protected:
    BootedContextTest() {
        engine::RegisterRenderComponents();
        OrvFramework::Fw::RegisterSceneFlowComponents();
        OrvFramework::Fw::RegisterMediationComponents();
        engine::AssetDatabase::SetRoot(FixtureRoot());
        engine::RenderSettings::Reset();
    }
    ~BootedContextTest() override { engine::RenderSettings::Reset(); }

    static OrvFramework::Fw::SceneManager* SceneFlow() {
        return Manager<OrvFramework::Fw::SceneManager>();
    }
    static bool GateOpen() {
        auto* mediation = Manager<OrvFramework::Fw::MediationManager>();
        return mediation != nullptr && mediation->IsExistsCMPRequest();
    }
};

}  // namespace scene_flow_test
