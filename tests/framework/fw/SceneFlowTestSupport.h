#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/mediation/MediationManager.h"
#include "support/ContextBootTest.h"

namespace scene_flow_test {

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
