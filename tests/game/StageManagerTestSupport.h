#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineRegistration.h"
#include "framework/qel/FilePrefs.h"
#include "game/StageManager.h"
#include "game/StageRegistration.h"
#include "support/ContextBootTest.h"

namespace stagetest {

// The stored key, spelled out so that a misspelt constant in the code is caught.
inline constexpr const char* kStageKey = "TARNVALECURRENT_STAGE_ID";

// The stage templates of the fixture folder, in stage order; their roots are named
// "Stage0", "Stage1", "Stage2".
inline const std::vector<std::string> kStageGuids{"5b0c9e3a1f7d42e8a6c4b2d0e9f81a70",
                                                  "5b0c9e3a1f7d42e8a6c4b2d0e9f81a71",
                                                  "5b0c9e3a1f7d42e8a6c4b2d0e9f81a72"};

// The fixture assets, whose settings list one manager, StageManager, and a fresh preference
// file. Boot() runs the context's start-up as a run does.
class StageTest : public testsupport::ContextBootTest<> {
  protected:
    StageTest() {
        engine::RegisterEngineComponents();
        RegisterStageComponents();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/game/fixtures/stage");
    }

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

    static StageManager* Stages() { return Manager<StageManager>(); }
};

}  // namespace stagetest
