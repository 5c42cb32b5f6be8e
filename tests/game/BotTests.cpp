// The stage bot plays the shipped game headless, from the game-system scene on, as a run with
// --autoplay does: it clears a stage, the stored stage number advances, its replay builds the next
// stage, and it clears that one too; and a long seeded run clears every stage in bounded time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/StageBotHook.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/Context.h"
#include "framework/fw/PreferenceKeys.h"
#include "framework/fw/SceneManager.h"
#include "framework/pemble/CIPlayer.h"
#include "framework/qel/FilePrefs.h"
#include "game/PlayerController.h"
#include "game/StageBot.h"
#include "game/StageManager.h"
#include "game/TrashCollecter.h"
#include "platform/PlatformBridge.h"
#include "services/ServiceHub.h"
#include "support/ShippedGameRun.h"

namespace {

using ::testing::Each;
using ::testing::Eq;

// Frames of kStep: the start-up and the loads are quick, a stage takes well under a minute.
constexpr int kStartFrames = 300;
constexpr int kStageFrames = 3000;
// Seeded stages of the long run: each lays out its litter afresh, both templates take turns (a
// stage costs about a second and a half under the sanitizers).
constexpr int kLongRunStages = 3;
constexpr const char* kStageKey = "TARNVALECURRENT_STAGE_ID";

class StageBotRun : public testsupport::ShippedGameRun {
  protected:
    explicit StageBotRun(std::uint32_t seed = 7u) : ShippedGameRun(seed) {}

    void AfterFrame() override { hook_.AfterFrame(); }

    static StageManager* Stages() {
        auto* context = OrvFramework::Fw::Context::Current();
        return context != nullptr ? context->GetManager<StageManager>() : nullptr;
    }
    static int StageId() {
        StageManager* stages = Stages();
        return stages != nullptr ? stages->stageId() : -1;
    }

    // The play scene, active, with the named stage built in it and the bot on its player.
    static bool StageBuilt(const std::string& rootName) {
        engine::Scene* scene = engine::SceneSystem::ActiveScene();
        if (scene == nullptr || scene->Name() != "Game") {
            return false;
        }
        bool built = false;
        bool botOnPlayer = false;
        for (engine::SceneObject* root : scene->RootObjects()) {
            built = built || (root->Name() == rootName && !root->IsDestroying());
            botOnPlayer = botOnPlayer || (root->GetComponent<PlayerController>() != nullptr &&
                                          root->GetComponent<StageBot>() != nullptr);
        }
        return built && botOnPlayer;
    }

    // The error lines so far, for a failure's message.
    static std::string Errors(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogLine& line : log.Errors()) {
            text += "\n  " + line.text + " (" + line.context + ")";
        }
        return text;
    }

    // Where the bot stands, for a failure's message.
    static std::string Situation() {
        engine::Scene* scene = engine::SceneSystem::ActiveScene();
        if (scene == nullptr) {
            return "no active scene";
        }
        for (engine::SceneObject* root : scene->RootObjects()) {
            const auto* player = root->GetComponent<PlayerController>();
            const auto* bot = root->GetComponent<StageBot>();
            if (player == nullptr || bot == nullptr) {
                continue;
            }
            const TrashCollecter* collector = player->trashCollecter();
            const engine::Vector3 at = root->GetTransform().Position();
            return "goal " + std::string(StageBot::GoalName(bot->CurrentGoal())) + ", money " +
                   std::to_string(player->money()) + ", grade " + std::to_string(player->grade()) +
                   ", carried " + std::to_string(collector ? collector->collectCount() : -1) +
                   ", at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
        }
        return "no player with a bot in " + scene->Name();
    }

    // The virtual camera that the play scene's brain chose for the frame just drawn ("" when
    // the active scene is not the play scene or no camera was chosen).
    static std::string DrawnCamera() {
        engine::Scene* scene = engine::SceneSystem::ActiveScene();
        if (scene == nullptr || scene->Name() != "Game") {
            return "";
        }
        for (engine::SceneObject* root : scene->RootObjects()) {
            if (const auto* brain = root->GetComponent<engine::CameraBrain>()) {
                const engine::VirtualCamera* chosen = brain->ActiveVirtualCamera();
                return chosen != nullptr ? chosen->Owner().Name() : "";
            }
        }
        return "";
    }

    // Runs frames until a play scene other than `previous` is active with the named stage built
    // in it, and two frames more; gives the camera drawn in each frame of that play scene.
    std::vector<std::string> CamerasOfStageLoad(const std::string& stage,
                                                const engine::Ref<engine::Scene>& previous) {
        std::vector<std::string> drawn;
        const auto fresh = [&previous] {
            const engine::Scene* active = engine::SceneSystem::ActiveScene();
            return active != nullptr && active != previous.Get();
        };
        int after = -1;
        for (int i = 0; i < kStartFrames && after < 2; ++i) {
            Frame();
            const std::string camera = DrawnCamera();
            if (!fresh() || (camera.empty() && drawn.empty())) {
                continue;  // the play scene has not been drawn yet
            }
            drawn.push_back(camera);
            if (after >= 0 || StageBuilt(stage)) {
                ++after;
            }
        }
        EXPECT_EQ(after, 2) << "the stage " << stage << " was not built";
        return drawn;
    }

    // Plays the stage now built until the stored number moves past `stageId`; false on time-out.
    bool ClearStage(int stageId) {
        const double start = engine::Time::GameTime();
        const bool cleared = RunUntil([stageId] { return StageId() == stageId + 1; }, kStageFrames);
        RecordProperty("stage" + std::to_string(stageId) + "Seconds",
                       std::to_string(engine::Time::GameTime() - start));
        return cleared;
    }

    app::StageBotHook hook_;
};

TEST_F(StageBotRun, ClearsTwoStagesInARowThroughTheReplay) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));

    ASSERT_TRUE(RunUntil([] { return StageBuilt("Stage_01_Beach"); }, kStartFrames)) << Errors(log);
    EXPECT_EQ(StageId(), 0);
    ASSERT_TRUE(ClearStage(0)) << Situation() << Errors(log);
    EXPECT_EQ(OrvFramework::Qel::FilePrefs::GetInt(kStageKey), 1);

    // The bot presses replay on the result panel; the reload builds the next template.
    ASSERT_TRUE(RunUntil([] { return StageBuilt("Stage_02_Harbour"); }, kStartFrames))
        << Situation() << Errors(log);
    ASSERT_TRUE(ClearStage(1)) << Situation() << Errors(log);
    EXPECT_EQ(OrvFramework::Qel::FilePrefs::GetInt(kStageKey), 2);

    // Stage 2 starts again at the first template.
    EXPECT_TRUE(RunUntil([] { return StageBuilt("Stage_01_Beach"); }, kStartFrames));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

TEST_F(StageBotRun, VisitsTheSettingsOnceBeforeItsFirstStageAndLeavesTheVolumeAsItWas) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));
    int opened = 0;
    bool open = false;
    const auto settingsOpen = [] { return TrackedScene("Setting") != nullptr; };
    const auto watch = [&] {
        const bool now = settingsOpen();
        opened += now && !open ? 1 : 0;
        open = now;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return StageBuilt("Stage_01_Beach");
        },
        kStartFrames))
        << Errors(log);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(open) << "the bot closed the overlay before it played";
    EXPECT_TRUE(log.Contains("settings visit: volume 1.000000, then 0.500000, then 1.000000"));
    const auto* audio =
        OrvFramework::Fw::Context::Current()->GetManager<OrvFramework::Fw::AudioManagerBase>();
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(
        OrvFramework::Qel::FilePrefs::GetFloat(OrvFramework::Fw::PreferenceKeys::MasterVolume),
        1.0f);

    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return StageId() == 1;
        },
        kStageFrames))
        << Situation() << Errors(log);
    EXPECT_EQ(opened, 1) << "the visit runs once";
}

// The shipped settings open with the logo; the bot lets it run its course (it never skips) and
// the play scene follows.
TEST_F(StageBotRun, TheLogoRunsItsCourseAtTheMasterVolumeBeforeThePlayScene) {
    using Pemble::CorporateIdentity::CIPlayer;
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneSystem::IsLoaded("CorporateIdentity"); }, kStartFrames));
    engine::Ref<CIPlayer> player;
    for (const auto& object : engine::SceneSystem::FindScene("CorporateIdentity")->Objects()) {
        if (player.Get() == nullptr && object != nullptr) {
            player = object->GetComponent<CIPlayer>();
        }
    }
    ASSERT_NE(player.Get(), nullptr);
    const auto* audio =
        OrvFramework::Fw::Context::Current()->GetManager<OrvFramework::Fw::AudioManagerBase>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(player->Owner().GetComponent<engine::AudioSource>()->Volume(),
                    audio->MasterVolume());

    float lastTimer = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const CIPlayer* live = player.Get()) {
                lastTimer = live->Timer();
            }
            return !engine::SceneSystem::IsLoaded("CorporateIdentity");
        },
        kStartFrames));
    // The last frame that saw the logo loaded had not reached its end; the next one did.
    const float endTime = 3.0f + CIPlayer::EndMargin;
    EXPECT_LT(lastTimer, endTime);
    EXPECT_GE(lastTimer + kStep, endTime) << "ended before its time: skipped";
    EXPECT_TRUE(RunUntil([] { return StageBuilt("Stage_01_Beach"); }, kStartFrames));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

TEST_F(StageBotRun, EveryStageLoadShowsThePlayerCameraFromItsFirstDrawnFrame) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));
    // The stage's area camera outranks the player's; its area turns it off when the stage starts,
    // which must happen before the first frame of the stage is drawn.
    EXPECT_THAT(CamerasOfStageLoad("Stage_01_Beach", nullptr), Each(Eq("PlayerCamera")));

    const engine::Ref<engine::Scene> played(engine::SceneSystem::ActiveScene());
    auto* scenes =
        OrvFramework::Fw::Context::Current()->GetManager<OrvFramework::Fw::SceneManager>();
    ASSERT_NE(scenes, nullptr);
    scenes->ReloadScene("Game").Forget("reload");
    EXPECT_THAT(CamerasOfStageLoad("Stage_01_Beach", played), Each(Eq("PlayerCamera")));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

// Seeds whose stage layouts and bot walks differ from the one above.
class SeededStageBotRun : public StageBotRun, public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    SeededStageBotRun() : StageBotRun(GetParam()) {}
};

TEST_P(SeededStageBotRun, ClearsEveryStageWithinItsFrameBound) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));
    ASSERT_TRUE(RunUntil([] { return StageId() == 0; }, kStartFrames)) << Errors(log);
    for (int stage = 0; stage < kLongRunStages; ++stage) {
        ASSERT_TRUE(RunUntil([stage] { return StageId() == stage; }, kStartFrames));
        ASSERT_TRUE(ClearStage(stage)) << "stage " << stage << ": " << Situation() << Errors(log);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededStageBotRun, ::testing::Values(1u, 20261230u));

}  // namespace
