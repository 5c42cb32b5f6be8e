/*
 * Runs the money display, its flying riders, the result panel and the replay button against a
 * booted context. One group of tests wires a play screen by hand around a player, walks the player
 * into areas and reads the text, the log and the children of the rider root. The other loads the
 * "Game" scene through the scene flow, because a replay destroys the scene and with it the objects
 * the fixture points to. In both, the context must be booted before a player or a scene is made,
 * and pointers into a replaced scene must be looked up again.
 */
#include "game/UIController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/splines/SplineContainer.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneManager.h"
#include "framework/qel/FilePrefs.h"
#include "game/StageManager.h"
#include "game/WaterCleanArea.h"
#include "game/WaterCrossFade.h"
#include "support/ContextBootTest.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using OrvFramework::Fw::Context;
using OrvFramework::Fw::SceneManager;
using OrvFramework::Qel::FilePrefs;
using playtest::ChildLog;
using playtest::FramesToReach;
using ::testing::ElementsAreArray;

// Must equal the key under which the stage number is stored, since the tests read the preference
// directly.
constexpr const char* kStageKey = "TARNVALECURRENT_STAGE_ID";
// Handed to UseManagers to bring the context up with a SceneManager but no StageManager.
constexpr const char* kSceneManagerGuid = "8687203845b707f267e5c21a4c61cc1b";
const Vector3 kDropOff{0.0f, 0.0f, 0.0f};
const Vector3 kUpgrade{-10.0f, 0.0f, 0.0f};
const Vector3 kCleaning{-20.0f, 0.0f, 0.0f};

// Compares whole lines, so a search for "Money changed by 1" does not count "Money changed by 12".
int LinesWith(const engine::LogCapture& log, std::string_view text) {
    int count = 0;
    for (const auto& line : log.Lines()) {
        count += line.text == text ? 1 : 0;
    }
    return count;
}

// The game-system role is played by the test scene: a dummy camera and the context, whose
// start-up creates the fixture's StageManager and SceneManager.
class PlayScreenTest : public testsupport::ContextBootTest<playtest::PlayerTest> {
  protected:
    // The component types are registered in the constructor, before a test body can boot the
    // context, because the start-up creates the managers from them.
    PlayScreenTest() {
        OrvFramework::Fw::RegisterSceneFlowComponents();
        engine::ComponentRegistry::Register<StageManager>();
    }

    void BootContext() {
        BootWithDummyCamera();
        Frame();
        ASSERT_NE(Context::Current(), nullptr);
    }
    static StageManager* Stages() { return Manager<StageManager>(); }
    static SceneManager* Scenes() { return Manager<SceneManager>(); }
};

// The play screen built beside a player in the test scene, wired the way the play scene wires
// it, with a drop-off, an upgrade and the cleaning area (price 50) on the stage.
class PlayScreen : public PlayScreenTest {
  protected:
    // Creates what the display refers to before the display itself: context, player, areas, then
    // the UI parts. An empty playerFields leaves the player as the fixture sets it up, and
    // riderLimit becomes the cap on riders per burst.
    void Build(const engine::Json& playerFields = {}, int riderLimit = 15) {
        BootContext();
        StartPlayer(playerFields);
        dropOff_ = Spawn(playtest::kDropOffArea, kDropOff);
        upgrade_ = Spawn(playtest::kGradeUpArea, kUpgrade);
        cleaning_ = Spawn(playtest::kCleanArea, kCleaning);
        SceneObject& text = Create("MoneyText");
        moneyText_ = &text.AddComponent<engine::Text>();
        SceneObject& path = Create("MoneyPath");
        auto& spline = path.AddComponent<engine::SplineContainer>();
        playtest::SetFields(spline, {{"knots", {{0, 0, 0}, {200, 300, 0}}}});
        moneyRoot_ = &Create("MoneyRoot");
        panel_ = &Create("ResultPanel");
        button_ = &Create("ReplayButton").AddComponent<engine::Button>();
        display_ = &Create("PlayScreen").AddComponent<UIController>();
        // Each "ref" number is looked up in the map that follows, so {"ref", 4} becomes
        // moneyRoot_. A number changed in one place must be changed in the other.
        playtest::SetFields(*display_,
                            {{"_player", {{"ref", 1}}},
                             {"_moneyText", {{"ref", 2}}},
                             {"_splineContainer", {{"ref", 3}}},
                             {"_moneyEffectPrefab", {{"template", playtest::kMoneyRider}}},
                             {"_moneyEffectRoot", {{"ref", 4}}},
                             {"_moneyEffectLimit", riderLimit},
                             {"_resultpanel", {{"ref", 5}}},
                             {"_waterCleanArea", {{"ref", 6}}},
                             {"_reloadSceneButton", {{"ref", 7}}}},
                            {{1, player_.controller},
                             {2, moneyText_},
                             {3, &spline},
                             {4, moneyRoot_},
                             {5, panel_},
                             {6, cleaning_->GetComponent<WaterCleanArea>()},
                             {7, button_}});
        // The display has its first frame before the rider log is attached, so frames are counted
        // from a screen that is already set up.
        Frame();
        riders_ = std::make_unique<ChildLog>(moneyRoot_->GetTransform());
    }

    // Scans after every frame, so riders that end before the run does are still counted. The frame
    // number goes up before the scan, making the first frame 1, and it runs on across calls. Needs
    // Build first, which creates riders_.
    void RunFrames(int count, float step = 0.02f) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            Frame(step);
            riders_->Scan(frame_);
        }
    }
    void DropOff(int pieces) {
        Carry(pieces);
        Enter(*dropOff_);
        // Leaving the area lets a second DropOff enter it afresh.
        player_.MoveTo(playtest::kHome);
    }

    SceneObject* dropOff_ = nullptr;
    SceneObject* upgrade_ = nullptr;
    SceneObject* cleaning_ = nullptr;
    engine::Text* moneyText_ = nullptr;
    SceneObject* moneyRoot_ = nullptr;
    SceneObject* panel_ = nullptr;
    engine::Button* button_ = nullptr;
    UIController* display_ = nullptr;
    std::unique_ptr<ChildLog> riders_;
    int frame_ = 0;
};

TEST_F(PlayScreen, AtSetUpShowsTheMoneyAndHidesThePanelWithoutRiders) {
    Build();
    EXPECT_EQ(moneyText_->GetText(), "$ 0");
    EXPECT_FALSE(panel_->ActiveSelf());
    RunFrames(5);
    EXPECT_EQ(riders_->Count(), 0);
    ExpectNoErrors();
}

// The expected number of riders is the smaller of pieces and limit, while the money follows pieces
// alone: 40 pieces at limit 15 show "$ 40" but send 15 riders.
struct GainCase {
    const char* name;
    int pieces;
    int limit;
    int riders;
};

class MoneyGain : public PlayScreen, public ::testing::WithParamInterface<GainCase> {};

TEST_P(MoneyGain, SendsOneRiderPerCoinUpToTheLimit) {
    const GainCase& c = GetParam();
    Build({}, c.limit);
    DropOff(c.pieces);
    // Sixty frames of 0.02 s make 1.2 s, enough for the payment to fall due and for the riders to
    // finish. The end lines and the empty root below depend on that.
    RunFrames(60);
    EXPECT_EQ(moneyText_->GetText(), "$ " + std::to_string(c.pieces));
    EXPECT_EQ(LinesWith(log_, "Money changed by " + std::to_string(c.pieces)), 1);
    EXPECT_EQ(riders_->Count(), c.riders);
    EXPECT_EQ(LinesWith(log_, UIController::kMoneyRiderEndLogText), c.riders);
    EXPECT_EQ(moneyRoot_->GetTransform().ChildCount(), 0u);
    ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Payments, MoneyGain,
                         ::testing::Values(GainCase{"Twelve", 12, 15, 12},
                                           GainCase{"FortyCappedAtFifteen", 40, 15, 15},
                                           GainCase{"NoRidersAtLimitZero", 12, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayScreen, RidersOfOneBurstStartOneHundredthOfASecondApart) {
    Build();
    // A power of two is exact in a float, so adding up the frame times brings in no rounding that
    // could move a start to the next frame.
    constexpr float kStep = 1.0f / 256.0f;
    // Called directly rather than through a payment, so the delays count from a known moment and
    // not from when a payment falls due.
    display_->EmitMoneyEffect(12);
    RunFrames(60, kStep);

    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) {
        // Rider i is due i * 0.01 s after the call. That is 2.56 steps per rider, so neighbouring
        // starts do not lie a constant number of frames apart, and the expected frames are worked
        // out one by one.
        expected.push_back(FramesToReach(static_cast<float>(i) * 0.01f, kStep));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_THAT(riders_->Frames(), ElementsAreArray(expected));
}

TEST_F(PlayScreen, AFallOfTheMoneyUpdatesTheTextAndSendsNoRider) {
    // The upgrade takes the whole 30, which brings the text from "$ 30" to "$ 0" and logs the
    // change with its sign.
    Build({{"_money", 30}});
    EXPECT_EQ(moneyText_->GetText(), "$ 30");
    Enter(*upgrade_);
    RunFrames(20);
    EXPECT_EQ(moneyText_->GetText(), "$ 0");
    EXPECT_EQ(LinesWith(log_, "Money changed by -30"), 1);
    EXPECT_EQ(riders_->Count(), 0);
}

TEST_F(PlayScreen, TwoPaymentsInQuickSuccessionGiveTwoPairsAndTwoBursts) {
    Build();
    DropOff(12);
    DropOff(5);  // before the first payment is due
    RunFrames(60);
    EXPECT_EQ(moneyText_->GetText(), "$ 17");
    EXPECT_EQ(LinesWith(log_, "Money changed by 12"), 1);
    EXPECT_EQ(LinesWith(log_, "Money changed by 5"), 1);
    // 12 + 5 = 17 is more than the limit of 15, which shows that the limit holds for each burst
    // and not for the riders of both together.
    EXPECT_EQ(riders_->Count(), 17);
}

TEST_F(PlayScreen, TheCleanWaterShowsThePanelAndStoresTheNextStageInThatFrame) {
    Build({{"_money", 50}});
    ASSERT_EQ(Stages()->stageId(), 0);
    // The starting values cannot pass the checks below, so a handler that never runs fails the
    // test.
    bool panelShown = false;
    int storedStage = -1;
    int stageId = -1;
    // Subscribed after the display, so it runs right after the display's handler.
    cleaning_->GetComponent<WaterCleanArea>()
        ->onCleaned()
        .Subscribe([&](std::uint32_t) {
            // Copied inside the handler because the state after 60 frames could not tell a change
            // in the event's own frame from a later one.
            panelShown = panel_->ActiveSelf();
            stageId = Stages()->stageId();
            storedStage = FilePrefs::GetInt(kStageKey);
        })
        .AddTo(*display_);

    Enter(*cleaning_);
    RunFrames(60);
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(stageId, 1);
    EXPECT_EQ(storedStage, 1);
    ExpectNoErrors();
}

TEST_F(PlayScreen, WithoutAStageManagerThePanelShowsAndOneErrorLineTellsWhy) {
    // Has to come before Build, which boots the context and so creates the managers.
    UseManagers({kSceneManagerGuid});
    Build({{"_money", 50}});
    Enter(*cleaning_);
    RunFrames(60);
    EXPECT_TRUE(panel_->ActiveSelf());
    // Stops the test here when the count is wrong, so that the next line does not index an empty
    // list.
    ASSERT_EQ(log_.ErrorCount(), 1);
    EXPECT_THAT(log_.Errors()[0].text, ::testing::HasSubstr("no StageManager"));
    EXPECT_FALSE(FilePrefs::HasKey(kStageKey));
}

// The sample-like "Game" scene of the fixtures, loaded through the scene flow so that the
// replay really replaces it.
class Replay : public PlayScreenTest {
  protected:
    // The first frames let the load finish, and two more let the new scene's components start
    // before Find collects them.
    void LoadGame() {
        BootContext();
        engine::Task<bool> load = Scenes()->LoadScene("Game");
        Frames(3);
        // The result is read only once the task has completed, because && stops at the first false
        // operand.
        ASSERT_TRUE(load.IsCompleted() && load.Result());
        Frames(2);
        Find();
    }
    // The play scene's parts, as they are now.
    void Find() {
        // Cleared first so that a pointer from the replaced scene cannot satisfy the final check
        // when the new scene has no display.
        display_ = nullptr;
        engine::Scene* scene = engine::SceneSystem::FindScene("Game");
        ASSERT_NE(scene, nullptr);
        for (const auto& object : scene->Objects()) {
            if (auto* display = object->GetComponent<UIController>()) {
                display_ = display;
            }
            if (auto* player = object->GetComponent<PlayerController>()) {
                player_.controller = player;
                player_.root = object.get();
            }
            if (auto* area = object->GetComponent<WaterCleanArea>()) {
                area_ = area;
            }
            if (auto* fade = object->GetComponent<WaterCrossFade>()) {
                fade_ = fade;
            }
            // The text and the panel are found by object name, so renaming them in the fixture
            // scene breaks these tests. The other parts are found by component type.
            if (object->Name() == "MoneyText") {
                text_ = object->GetComponent<engine::Text>();
            }
            if (object->Name() == "ResultPanel") {
                panel_ = object.get();
            }
            if (auto* button = object->GetComponent<engine::Button>()) {
                button_ = button;
            }
        }
        ASSERT_NE(display_, nullptr);
    }
    // Clicks the replay button (twice, as an impatient player does) and lets the reload run.
    void ClickReplay() {
        // The Ref reads as null once its object is destroyed, which a raw pointer could not tell.
        // It proves that the old scene is gone before Find looks for the new parts.
        const Ref<UIController> old(display_);
        button_->Click();
        button_->Click();
        Frames(5);
        ASSERT_EQ(old.Get(), nullptr);
        Find();
    }

    UIController* display_ = nullptr;
    WaterCleanArea* area_ = nullptr;
    WaterCrossFade* fade_ = nullptr;
    engine::Text* text_ = nullptr;
    SceneObject* panel_ = nullptr;
    engine::Button* button_ = nullptr;
};

TEST_F(Replay, DuringTheCleaningReloadsTheSameStageOnceWithFreshWaterAndMoney) {
    LoadGame();
    EXPECT_EQ(text_->GetText(), "$ 5");
    player_.MoveTo(area_->Owner().GetTransform().Position());
    // Long enough for the cleaning to begin but not to end, as the two checks below require.
    Frames(10);
    ASSERT_TRUE(area_->isRunning());
    ASSERT_GT(fade_->rate(), 0.0f);

    ClickReplay();
    const Ref<UIController> reloaded(display_);
    EXPECT_EQ(text_->GetText(), "$ 5");
    EXPECT_FALSE(panel_->ActiveSelf());
    EXPECT_FALSE(area_->isRunning());
    EXPECT_EQ(fade_->rate(), 0.0f);
    // The material is checked besides the component, because materials can be shared between the
    // old water and the new. A fresh component alone would not prove that the old blend is gone.
    EXPECT_EQ(fade_->_MaterialA->GetFloat(WaterCrossFade::kBlendPropertyA), 0.0f);
    // A cleaning left over from the old scene would raise the rate again during these frames.
    Frames(60);
    EXPECT_EQ(fade_->rate(), 0.0f);
    EXPECT_EQ(fade_->_MaterialA->GetFloat(WaterCrossFade::kBlendPropertyA), 0.0f);
    EXPECT_NE(reloaded.Get(), nullptr);  // the second click started no second reload
    // Still 0, since the cleaning was cut short before the event that advances the stage.
    EXPECT_EQ(Stages()->stageId(), 0);
    ExpectNoErrors();
}

TEST_F(Replay, AfterTheCleaningWithRidersInFlightLoadsTheNextStageNumber) {
    LoadGame();
    player_.MoveTo(area_->Owner().GetTransform().Position());
    // Covers the one second of cleaning at 0.02 s a frame, with two frames to spare.
    Frames(FramesToReach(1.0f, 0.02f) + 2);
    ASSERT_TRUE(panel_->ActiveSelf());
    ASSERT_EQ(Stages()->stageId(), 1);

    // The starts are spread over 14 * 0.01 = 0.14 s, so after three frames of 0.02 s part of the
    // burst is still waiting.
    display_->EmitMoneyEffect(15);  // some still waiting their start, some riding
    Frames(3);
    ClickReplay();
    EXPECT_FALSE(panel_->ActiveSelf());
    // The step from 0 to 1 came from the finished cleaning; the replay itself adds nothing.
    EXPECT_EQ(Stages()->stageId(), 1);
    EXPECT_EQ(FilePrefs::GetInt(kStageKey), 1);
    // Gives starts that were pending at the reload time to fall due, so that one touching a
    // destroyed object would show up as an error.
    Frames(30);
    ExpectNoErrors();
}

}  // namespace
