// The stage bot plays the shipped game headless, from the game-system scene on, as a run with
// --autoplay does: it clears a stage, the stored stage number advances, its replay builds the next
// stage, and it clears that one too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/Boot.h"
#include "app/LaunchOptions.h"
#include "app/StageBotHook.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/qel/FilePrefs.h"
#include "game/PlayerController.h"
#include "game/StageBot.h"
#include "game/StageManager.h"
#include "game/TrashCollecter.h"
#include "platform/PlatformBridge.h"
#include "services/ServiceHub.h"
#include "support/TempFolder.h"

namespace {

constexpr float kStep = 0.02f;
// Frames of kStep: the start-up and the loads are quick, a stage takes well under a minute.
constexpr int kStartFrames = 300;
constexpr int kStageFrames = 3000;
constexpr const char* kStageKey = "TARNVALECURRENT_STAGE_ID";

class StageBotRun : public ::testing::Test {
  protected:
    StageBotRun() {
        app::LaunchOptions options;
        options.headless = true;
        options.dataDir = data_.Path();
        options.assetsDir = ORV_ASSETS_DIR;
        options.autoplay = true;
        engine::RuntimeConfig config;
        config.assetsDir = options.assetsDir;
        config.dataDir = options.dataDir;
        config.seed = 7u;
        runtime_ = std::make_unique<engine::Runtime>(std::move(config));
        // Registers every layer's components, opens the data folder and the services' stand-ins.
        app::PrepareRun(options);
    }
    ~StageBotRun() override {
        runtime_.reset();
        OrvFramework::ResetFrameworkState();
    }

    void Frame() {
        runtime_->Tick(kStep);
        hook_.AfterFrame();
    }

    // Runs frames until the condition holds; false when it still fails after `frames`.
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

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

    // Plays the stage now built until the stored number moves past `stageId`; false on time-out.
    bool ClearStage(int stageId) {
        const double start = engine::Time::GameTime();
        const bool cleared = RunUntil([stageId] { return StageId() == stageId + 1; }, kStageFrames);
        RecordProperty("stage" + std::to_string(stageId) + "Seconds",
                       std::to_string(engine::Time::GameTime() - start));
        return cleared;
    }

    testsupport::TempFolder data_;
    std::unique_ptr<engine::Runtime> runtime_;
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

}  // namespace
