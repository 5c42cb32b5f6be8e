#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/mediation/MediationManager.h"
#include "framework/qel/FilePrefs.h"
#include "services/TempFolder.h"
#include "support/EngineTest.h"

namespace scene_flow_test {

inline std::string FixtureRoot() {
    return std::string(ORV_TEST_FIXTURES_DIR) + "/framework/fw/fixtures/scenes";
}

// The manager templates of the fixture folder.
inline constexpr const char* kSceneManagerGuid = "d1a7f3c09e2b46c58a0f71e3b95c2d64";
inline constexpr const char* kMediationManagerGuid = "4e8b2a61f0c94d37b5e21a9c0f6d3b78";

// The game-system scene as a run opens it: the dummy camera, then the context's object, whose
// start-up creates the managers of the fixture settings (a SceneManager and a MediationManager
// with enabledLog on, so the gate opens in the first frame after the context is published).
// Settings() may be changed before Boot().
class BootedContextTest : public testsupport::EngineTest {
  protected:
    BootedContextTest() {
        engine::RegisterRenderComponents();
        OrvFramework::Fw::RegisterSceneFlowComponents();
        OrvFramework::Fw::RegisterMediationComponents();
        engine::ComponentRegistry::Register<OrvFramework::Fw::Context>();
        OrvFramework::Qel::FilePrefs::SetDirectory(data_.Path());
        engine::AssetDatabase::SetRoot(FixtureRoot());
        engine::RenderSettings::Reset();
    }
    ~BootedContextTest() override {
        OrvFramework::ResetFrameworkState();
        engine::RenderSettings::Reset();
    }

    OrvFramework::Fw::ProjectSettings& Settings() {
        return *OrvFramework::Fw::ProjectSettings::Instance();
    }

    void UseManagers(const std::vector<std::string>& guids) {
        auto& managers = Settings().managerSettings._managers;
        managers.clear();
        for (const std::string& guid : guids) {
            managers.emplace_back(guid);
        }
    }

    OrvFramework::Fw::Context& Boot() {
        Create("DummyCamera").AddComponent<engine::Camera>();
        return Create("GameSystem").AddComponent<OrvFramework::Fw::Context>();
    }

    static OrvFramework::Fw::SceneManager* SceneFlow() {
        auto* context = OrvFramework::Fw::Context::Current();
        return context != nullptr ? context->GetManager<OrvFramework::Fw::SceneManager>() : nullptr;
    }
    static bool GateOpen() {
        auto* context = OrvFramework::Fw::Context::Current();
        auto* mediation = context != nullptr
                              ? context->GetManager<OrvFramework::Fw::MediationManager>()
                              : nullptr;
        return mediation != nullptr && mediation->IsExistsCMPRequest();
    }

    testing_support::TempFolder data_;
};

}  // namespace scene_flow_test
