#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineRegistration.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/qel/FilePrefs.h"
#include "game/StageManager.h"
#include "game/StageRegistration.h"
#include "services/TempFolder.h"
#include "support/EngineTest.h"

namespace stagetest {

// The stored key, spelled out so that a misspelt constant in the code is caught.
inline constexpr const char* kStageKey = "TARNVALECURRENT_STAGE_ID";

// The stage templates of the fixture folder, in stage order; their roots are named
// "Stage0", "Stage1", "Stage2".
inline const std::vector<std::string> kStageGuids{"5b0c9e3a1f7d42e8a6c4b2d0e9f81a70",
                                                  "5b0c9e3a1f7d42e8a6c4b2d0e9f81a71",
                                                  "5b0c9e3a1f7d42e8a6c4b2d0e9f81a72"};

// A fresh data folder for the preference file and the fixture assets, whose settings list one
// manager, StageManager. Boot() runs the context's start-up as a run does.
class StageTest : public testsupport::EngineTest {
  protected:
    StageTest() {
        engine::RegisterEngineComponents();
        RegisterStageComponents();
        engine::ComponentRegistry::Register<OrvFramework::Fw::Context>();
        OrvFramework::Qel::FilePrefs::SetDirectory(data_.Path());
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/game/fixtures/stage");
    }
    ~StageTest() override { OrvFramework::ResetFrameworkState(); }

    // What a previous run left in the preference file.
    void StoreStageNumber(int stageId) {
        OrvFramework::Qel::FilePrefs::SetInt(kStageKey, stageId);
        OrvFramework::Qel::FilePrefs::Close();
    }
    // The number in the file itself, read back as the next run would.
    static int StoredStageNumber() {
        OrvFramework::Qel::FilePrefs::Close();
        OrvFramework::Qel::FilePrefs::Open();
        return OrvFramework::Qel::FilePrefs::GetInt(kStageKey);
    }

    OrvFramework::Fw::Context& Boot() {
        return Create("GameSystem").AddComponent<OrvFramework::Fw::Context>();
    }
    StageManager* Stages() const {
        auto* context = OrvFramework::Fw::Context::Current();
        return context != nullptr ? context->GetManager<StageManager>() : nullptr;
    }

    testing_support::TempFolder data_;
};

}  // namespace stagetest
