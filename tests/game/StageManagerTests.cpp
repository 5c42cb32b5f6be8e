/*
 * Checks that the stage number survives between runs: it is read from the preference file at
 * start-up and written back on every change. Tests first store a number if they need one, then
 * call Boot, then act on the manager and compare both its own value and the one reread from the
 * file.
 */
#include <climits>

#include <gtest/gtest.h>

#include "framework/qel/FilePrefs.h"
#include "tests/game/StageManagerTestSupport.h"

namespace {

using OrvFramework::Fw::ManagerBase;
using OrvFramework::Fw::ManagerType;
using OrvFramework::Qel::FilePrefs;
using StageProgress = stagetest::StageTest;

TEST_F(StageProgress, IsRegisteredUnderStageManagerOnly) {
    auto& context = Boot();
    StageManager* stages = Stages();
    ASSERT_NE(stages, nullptr);
    const auto types = stages->GetInstanceTypes();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0], ManagerType::Of<StageManager>());
    EXPECT_EQ(types[0].name, "StageManager");
    // Lookup goes by the registered type, so asking for the base class finds nothing although the
    // manager derives from it.
    EXPECT_EQ(context.GetManager<ManagerBase>(), nullptr);
    EXPECT_EQ(stages->Owner().Name(), "StageManager") << "keeps its template's name";
}

TEST_F(StageProgress, AFreshInstallStartsAtZeroAndStoresOneAfterAStage) {
    Boot();
    ASSERT_NE(Stages(), nullptr);
    EXPECT_EQ(Stages()->stageId(), 0);
    EXPECT_FALSE(FilePrefs::HasKey(stagetest::kStageKey)) << "reading writes nothing";

    Stages()->SetNextStageId();
    EXPECT_EQ(Stages()->stageId(), 1);
    EXPECT_EQ(StoredStageNumber(), 1);
}

TEST_F(StageProgress, RestoresTheStoredNumberAtStartUp) {
    // This has to come before Boot, because the manager picks up the stored number during
    // start-up.
    StoreStageNumber(7);
    Boot();
    ASSERT_NE(Stages(), nullptr);
    EXPECT_EQ(Stages()->stageId(), 7);
}

TEST_F(StageProgress, EveryAdvanceReachesTheFileAtOnce) {
    StoreStageNumber(3);
    Boot();
    StageManager* stages = Stages();
    ASSERT_NE(stages, nullptr);

    stages->SetNextStageId();
    // Reading back closes and reopens the preferences, so the next advance also shows that the
    // manager can write after a reopening.
    EXPECT_EQ(StoredStageNumber(), 4) << "in the file before the second call";
    stages->SetNextStageId();
    EXPECT_EQ(StoredStageNumber(), 5);
    EXPECT_EQ(stages->stageId(), 5);
}

TEST_F(StageProgress, SetStageIdWritesAtOnce) {
    Boot();
    ASSERT_NE(Stages(), nullptr);
    Stages()->SetStageId(12);
    EXPECT_EQ(Stages()->stageId(), 12);
    EXPECT_EQ(StoredStageNumber(), 12);
}

TEST_F(StageProgress, AdvancingAtTheLargestNumberNeitherWrapsNorGoesNegative) {
    // The first advance reaches INT_MAX and the second must stay there, since adding one more
    // would overflow a signed int.
    StoreStageNumber(INT_MAX - 1);
    Boot();
    StageManager* stages = Stages();
    ASSERT_NE(stages, nullptr);
    stages->SetNextStageId();
    stages->SetNextStageId();
    EXPECT_EQ(stages->stageId(), INT_MAX);
    EXPECT_EQ(StoredStageNumber(), INT_MAX);
}

}  // namespace
