/*
 * Moves a player into drop-off, upgrade and cleaning areas and checks load, money, grade,
 * character and log afterwards. A test starts the player, spawns its areas, runs a frame to settle
 * them, and then makes the entry. The shared fixture keeps a frame counter, and each money change
 * is stored as a pair of that counter and the new amount, so an expected pair states both when and
 * how much. Recording has to begin before the entry, because the entry itself can already change
 * the money in frame 0.
 */
#include "game/PlayerController.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/WaterCleanArea.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using playtest::FindDescendant;
using playtest::FramesToReach;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The places lie ten units apart along x, so several areas can stand in one scene and be entered
// one after another.
const Vector3 kDropOff{0.0f, 0.0f, 0.0f};
const Vector3 kSecondDropOff{10.0f, 0.0f, 0.0f};
const Vector3 kUpgrade{-10.0f, 0.0f, 0.0f};
const Vector3 kCleaning{-20.0f, 0.0f, 0.0f};

// Puts an object at the next place of its path at each physics step, so a test can make
// entries in separate steps of one frame.
class StepMover final : public engine::Behaviour {
    ORV_COMPONENT(StepMover)

  public:
    // Held as a Ref, which reads as null once the object is destroyed, so the mover then stops
    // instead of touching a dead object.
    Ref<SceneObject> target;
    // Used up from the front, one place per physics step. An empty path leaves the mover idle, so
    // it can be added early and given its path later.
    std::vector<Vector3> path;

  protected:
    void OnPhysicsStep() override {
        if (path.empty() || target.Get() == nullptr) {
            return;
        }
        target->GetTransform().SetPosition(path.front());
        path.erase(path.begin());
    }
};

// Matches by prefix, so a drop-off counts whatever area name follows the fixed text.
int DropOffLines(const engine::LogCapture& log) {
    int lines = 0;
    for (const auto& line : log.Lines()) {
        lines += line.text.starts_with(PlayerController::kDropOffLogText) ? 1 : 0;
    }
    return lines;
}

// Which tier of the character's container shows.
std::string ShownTier(SceneObject& character) {
    SceneObject* empty = FindDescendant(character, "Empty");
    SceneObject* heap = FindDescendant(character, "Heap");
    if (empty == nullptr || heap == nullptr) {
        return "no container";
    }
    // Equal flags mean that the two tiers are not exclusive. The result then names that state, so
    // a failed comparison prints what was seen instead of a bare false.
    if (empty->ActiveSelf() == heap->ActiveSelf()) {
        return empty->ActiveSelf() ? "both" : "none";
    }
    return empty->ActiveSelf() ? "Empty" : "Heap";
}

class PlayerAreas : public playtest::PlayerTest {
  protected:
    // Money changes after subscription, with the frame (counted by the test) they came in.
    void RecordMoney() {
        // Skip(1) drops the value delivered on subscribing. Without it the list would begin with
        // the starting money and the exact comparisons in the tests would fail.
        player_.controller->onMoneyChanged()
            .Skip(1)
            .Subscribe([this](int money) { moneyChanges_.emplace_back(frame_, money); })
            .AddTo(*player_.controller);
    }
    void RunFrames(int count, playtest::ChildLog* throws = nullptr) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a change in the first frame after an entry is
            // stamped 1, while one made during the entry keeps 0.
            ++frame_;
            Frame();
            // Scanned after the frame, so a child that appeared during it is logged under this
            // frame's number.
            if (throws != nullptr) {
                throws->Scan(frame_);
            }
        }
    }

    // Advanced by RunFrames alone. Direct calls to Frame or Enter leave it as it is, so a test
    // that makes a second entry has to set it by hand.
    int frame_ = 0;
    std::vector<std::pair<int, int>> moneyChanges_;
};

class DropOffTimeline : public PlayerAreas, public ::testing::WithParamInterface<int> {};

TEST_P(DropOffTimeline, EmptiesAtOnceThrowsFiveTimesAndPaysOnce) {
    const int carried = GetParam();
    StartPlayer();
    SceneObject* area = Spawn(playtest::kDropOffArea, kDropOff);
    Frame();
    Carry(carried);
    ASSERT_EQ(player_.Carried(), carried);
    RecordMoney();
    playtest::ChildLog throws(FindDescendant(*area, "ThrowRoot")->GetTransform());

    Enter(*area);  // frame 0: the sampler's tick delivers the area
    // The load is gone at the entry itself, while the money follows half a second later.
    EXPECT_EQ(player_.Carried(), 0);
    EXPECT_EQ(ShownTier(*player_.controller->characterInstance()), "Empty");
    EXPECT_TRUE(log_.Contains("Drop-off at DropOffArea"));
    // 40 frames of 0.02 s cover 0.8 s, well past the payment at 0.5 s, so a sixth throw at 0.6 s
    // or a second payment would show up.
    RunFrames(40, &throws);

    // An empty-handed drop-off throws and pays nothing, yet it still writes its log line, as the
    // count after this branch checks.
    if (carried == 0) {
        EXPECT_THAT(throws.Frames(), IsEmpty());
        EXPECT_THAT(moneyChanges_, IsEmpty());
    } else {
        std::vector<int> expectedThrows;
        for (int k = 1; k <= 5; ++k) {
            // Throws are due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, roughly one in five frames. The
            // frame number comes from the helper, so float rounding is settled there and not by a
            // literal here.
            expectedThrows.push_back(FramesToReach(static_cast<float>(k * 0.1), 0.02f));
        }
        EXPECT_THAT(throws.Frames(), ElementsAreArray(expectedThrows));
        // One unit of money per carried piece, so a load of 12 pays 12, in a single change that
        // shares its moment with the fifth throw.
        EXPECT_THAT(moneyChanges_, ElementsAre(std::pair(FramesToReach(0.5f, 0.02f), carried)));
    }
    EXPECT_EQ(DropOffLines(log_), 1);
    ExpectNoErrors();
}

// Loads of 12 and 100 expect the same five throws, so the number of throws does not depend on the
// load; 0 takes the empty branch.
INSTANTIATE_TEST_SUITE_P(Loads, DropOffTimeline, ::testing::Values(12, 0, 100));

struct PaymentDelayCase {
    const char* name;
    float delay;
    // Error lines expected at the start of the player, and also the total after the drop-off.
    int errors;
};

class PaymentDelay : public PlayerAreas, public ::testing::WithParamInterface<PaymentDelayCase> {};

// A delay the delayed call would refuse is caught at start and counts as 0, so the load that a
// drop-off empties is still paid, in the next frame.
TEST_P(PaymentDelay, ANegativeDelayIsReportedAtStartAndThePaymentStillComes) {
    const PaymentDelayCase& c = GetParam();
    StartPlayer({{"_moneyEffectDelay", c.delay}});
    EXPECT_EQ(log_.ErrorCount(), c.errors) << "checked when the player starts";
    if (c.errors > 0) {
        EXPECT_TRUE(log_.Contains("_moneyEffectDelay"));
    }
    SceneObject* area = Spawn(playtest::kDropOffArea, kDropOff);
    Frame();
    Carry(12);
    RecordMoney();

    Enter(*area);
    // Five frames are 0.1 s, too short for the 0.5 s wait of the drop-off timeline, so a payment
    // within them shows that the overridden delay is in use.
    RunFrames(5);
    EXPECT_THAT(moneyChanges_, ElementsAre(std::pair(FramesToReach(0.0f, 0.02f), 12)));
    EXPECT_EQ(log_.ErrorCount(), c.errors) << "nothing more at the drop-off";
}

// The value just below zero shows that the check has no tolerance, and zero itself is a valid
// delay that reports nothing.
INSTANTIATE_TEST_SUITE_P(Delays, PaymentDelay,
                         ::testing::Values(PaymentDelayCase{"MinusOne", -1.0f, 1},
                                           PaymentDelayCase{"JustBelowZero", -0.001f, 1},
                                           PaymentDelayCase{"Zero", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerAreas, OfTwoDropOffEntriesInOneSamplingIntervalOnlyTheLaterIsHandled) {
    StartPlayer();
    SceneObject* first = Spawn(playtest::kDropOffArea, kDropOff);
    SceneObject* second = Spawn(playtest::kDropOffArea, kSecondDropOff);
    // Both areas come from one template, so the second needs its own name for the log to tell
    // which of them was handled.
    second->SetName("DropOffArea2");
    auto& mover = Create("Mover").AddComponent<StepMover>();
    mover.target = player_.root;
    Frame();
    Carry(7);
    RecordMoney();
    playtest::ChildLog firstThrows(FindDescendant(*first, "ThrowRoot")->GetTransform());
    playtest::ChildLog secondThrows(FindDescendant(*second, "ThrowRoot")->GetTransform());

    // Two physics steps in one frame, one entry in each, then one sampler tick.
    mover.path = {kDropOff, kSecondDropOff};
    // A 0.04 s frame holds two physics steps of 0.02 s, and the mover uses one place in each. The
    // counter is not advanced here.
    Frame(0.04f);
    RunFrames(1, &secondThrows);
    for (int i = 0; i < 40; ++i) {
        RunFrames(1, &secondThrows);
        firstThrows.Scan(frame_);
    }

    EXPECT_EQ(DropOffLines(log_), 1);
    EXPECT_TRUE(log_.Contains("Drop-off at DropOffArea2"));
    // The first area was really entered, but the later entry replaced it before the tick, so it
    // gets no throws at all.
    EXPECT_EQ(firstThrows.Count(), 0);
    EXPECT_EQ(secondThrows.Count(), 5);
    // Has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(moneyChanges_.size(), 1u);
    EXPECT_EQ(moneyChanges_[0].second, 7);
}

TEST_F(PlayerAreas, AGradeUpAtThePricePaysRebuildsAndShowsTheEffectForThreeSeconds) {
    StartPlayer({{"_money", 30}});
    SceneObject* area = Spawn(playtest::kGradeUpArea, kUpgrade);
    Frame();
    RecordMoney();
    // Taken before the upgrade, so that it turns null when the old character is destroyed.
    const Ref<SceneObject> oldCharacter(player_.controller->characterInstance());
    ASSERT_EQ(oldCharacter->Name(), "CharacterA");

    Enter(*area);
    // 30 minus the price of 30 leaves 0, paid within the entry frame. Money equal to the price is
    // therefore enough.
    EXPECT_THAT(moneyChanges_, ElementsAre(std::pair(0, 0)));
    EXPECT_EQ(player_.controller->grade(), 1);
    EXPECT_EQ(oldCharacter.Get(), nullptr);
    ASSERT_NE(player_.controller->characterInstance(), nullptr);
    EXPECT_EQ(player_.controller->characterInstance()->Name(), "CharacterB");
    // The limit and the trigger shape belong to the second grade, which shows that the rebuild
    // reaches the collector and the player's collider as well as the model.
    EXPECT_EQ(player_.Collector()->limitValue(), 200);
    EXPECT_EQ(player_.shape->Center(), Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_FLOAT_EQ(player_.shape->Radius(), 2.0f);

    const Ref<SceneObject> effect(FindDescendant(*player_.root, "GradeUpEffect"));
    ASSERT_NE(effect.Get(), nullptr);
    // 3 s at 0.02 s a frame is about 150 frames. Stopping one frame short and then running the
    // last one pins the effect's end to a single frame.
    const int lifetime = FramesToReach(3.0f, 0.02f);
    RunFrames(lifetime - 1);
    EXPECT_NE(effect.Get(), nullptr);
    RunFrames(1);
    EXPECT_EQ(effect.Get(), nullptr);
    ExpectNoErrors();
}

TEST_F(PlayerAreas, AtTheLastGradeAnUpgradeAreaDoesNothing) {
    // Grade 1 is the last of the two grades, and 100 is far above the price of 30, so a lack of
    // money cannot be what stops the upgrade.
    StartPlayer({{"_money", 100}, {"_grade", 1}});
    SceneObject* area = Spawn(playtest::kGradeUpArea, kUpgrade);
    Frame();
    RecordMoney();
    const Ref<SceneObject> character(player_.controller->characterInstance());
    // Comparing the line count shows that the entry is silent: neither an error nor an ordinary
    // log line is added.
    const std::size_t linesBefore = log_.Lines().size();

    Enter(*area);
    RunFrames(5);
    EXPECT_THAT(moneyChanges_, IsEmpty());
    EXPECT_EQ(player_.controller->grade(), 1);
    EXPECT_EQ(player_.controller->characterInstance(), character.Get());
    EXPECT_EQ(FindDescendant(*player_.root, "GradeUpEffect"), nullptr);
    EXPECT_EQ(log_.Lines().size(), linesBefore);
}

TEST_F(PlayerAreas, AGradeUpRightAfterADropOffKeepsThePaymentComing) {
    StartPlayer({{"_money", 30}});
    SceneObject* dropOff = Spawn(playtest::kDropOffArea, kDropOff);
    SceneObject* upgrade = Spawn(playtest::kGradeUpArea, kUpgrade);
    Frame();
    Carry(10);
    RecordMoney();

    Enter(*dropOff);  // frame 0
    // Enter does not move the counter, so it is set by hand to stamp the upgrade's payment with
    // frame 1.
    frame_ = 1;
    Enter(*upgrade);  // frame 1: pays 30 and rebuilds the character
    RunFrames(40);
    // The upgrade takes 30 down to 0, then the load of 10 arrives. Its time is still measured from
    // the drop-off, so the rebuild neither cancels nor restarts the wait.
    EXPECT_THAT(moneyChanges_,
                ElementsAre(std::pair(1, 0), std::pair(FramesToReach(0.5f, 0.02f), 10)));
    ExpectNoErrors();
}

TEST_F(PlayerAreas, AGradeUpWithALoadStartsTheNewCharacterEmpty) {
    StartPlayer({{"_money", 30}});
    SceneObject* upgrade = Spawn(playtest::kGradeUpArea, kUpgrade);
    Frame();
    Carry(40);
    ASSERT_EQ(ShownTier(*player_.controller->characterInstance()), "Heap");
    RecordMoney();

    Enter(*upgrade);
    Frame();
    EXPECT_EQ(player_.Carried(), 0);
    EXPECT_EQ(ShownTier(*player_.controller->characterInstance()), "Empty");
    // Long enough for a delayed payment to arrive if there were one. The 40 carried pieces are
    // lost with the old character and bring no money.
    RunFrames(40);
    EXPECT_THAT(moneyChanges_, ElementsAre(std::pair(0, 0)));
}

struct BrokenNextGradeCase {
    const char* name;
    engine::Json prefab;
    const char* error;
};

class BrokenNextGrade : public PlayerAreas,
                        public ::testing::WithParamInterface<BrokenNextGradeCase> {};

// The next grade is checked before the price is taken: the player keeps the money, the grade
// and the character it has.
TEST_P(BrokenNextGrade, AGradeUpThatCannotBuildTakesNothing) {
    const BrokenNextGradeCase& c = GetParam();
    engine::Json grades = playtest::TwoGrades();
    // Only the second grade is altered, so the player starts normally on the first and meets the
    // broken entry at the upgrade.
    grades[1]["prefab"] = c.prefab;
    StartPlayer({{"_money", 30}, {"_gradeSettings", grades}});
    SceneObject* upgrade = Spawn(playtest::kGradeUpArea, kUpgrade);
    Frame();
    // The broken second grade is not reported at start, so the error checked at the end stems from
    // the upgrade attempt.
    ExpectNoErrors();
    RecordMoney();
    const Ref<SceneObject> character(player_.controller->characterInstance());
    const Ref<TrashCollecter> collecter(player_.Collector());

    Enter(*upgrade);
    RunFrames(5);
    EXPECT_THAT(moneyChanges_, IsEmpty());
    EXPECT_EQ(player_.controller->money(), 30);
    EXPECT_EQ(player_.controller->grade(), 0);
    ASSERT_NE(character.Get(), nullptr) << "the old character stays";
    EXPECT_EQ(player_.controller->characterInstance(), character.Get());
    EXPECT_EQ(player_.Collector(), collecter.Get());
    EXPECT_EQ(FindDescendant(*player_.root, "GradeUpEffect"), nullptr);
    // Errors().back() needs a non-empty list, so the test must stop here if nothing was logged.
    ASSERT_GE(log_.ErrorCount(), 1);
    EXPECT_THAT(log_.Errors().back().text, ::testing::HasSubstr(c.error));
}

// The index in each message is that of the next grade, 1. An unknown template and an unset one
// give the same message.
INSTANTIATE_TEST_SUITE_P(
    NextGrades, BrokenNextGrade,
    ::testing::Values(
        BrokenNextGradeCase{"TemplateWithoutCollector",
                            {{"template", playtest::kCharacterNoCollector}},
                            "_gradeSettings[1].prefab holds no TrashCollecter"},
        BrokenNextGradeCase{"UnknownTemplate",
                            {{"template", "00000000000000000000000000000000"}},
                            "_gradeSettings[1].prefab is not set or cannot be loaded"},
        BrokenNextGradeCase{"UnsetTemplate", nullptr,
                            "_gradeSettings[1].prefab is not set or cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerAreas, TheCleaningStartsOnlyWithEnoughMoneyAndCostsNothing) {
    StartPlayer({{"_money", 40}});
    SceneObject* dropOff = Spawn(playtest::kDropOffArea, kDropOff);
    SceneObject* cleaning = Spawn(playtest::kCleanArea, kCleaning);
    auto* area = cleaning->GetComponent<WaterCleanArea>();
    Frame();

    Enter(*cleaning);
    EXPECT_FALSE(area->isRunning());
    player_.MoveTo(playtest::kHome);
    Carry(10);
    Enter(*dropOff);
    // 30 frames are 0.6 s, enough for the payment at 0.5 s, which lifts 40 to 50.
    RunFrames(30);
    ASSERT_EQ(player_.controller->money(), 50);

    Enter(*cleaning);
    EXPECT_TRUE(area->isRunning());
    // Unchanged at 50: the amount is a threshold to reach and not a price.
    EXPECT_EQ(player_.controller->money(), 50);
}

struct SetUpErrorCase {
    const char* name;
    engine::Json overrides;
    const char* error;
};

class BrokenGradeTable : public PlayerAreas,
                         public ::testing::WithParamInterface<SetUpErrorCase> {};

// A player without a character still takes part in the scene: its entry into a drop-off is logged
// and adds no second error.
TEST_P(BrokenGradeTable, GivesOneErrorLineAndNoCharacter) {
    const SetUpErrorCase& c = GetParam();
    StartPlayer(c.overrides);
    SceneObject* dropOff = Spawn(playtest::kDropOffArea, kDropOff);
    Frame();

    ASSERT_EQ(log_.ErrorCount(), 1);
    EXPECT_THAT(log_.Errors()[0].text, ::testing::HasSubstr(c.error));
    EXPECT_EQ(log_.Errors()[0].context, "Player");
    EXPECT_EQ(player_.controller->characterInstance(), nullptr);
    EXPECT_EQ(player_.controller->trashCollecter(), nullptr);
    EXPECT_EQ(player_.root->GetTransform().ChildCount(), 1u);  // the core alone

    Enter(*dropOff);
    RunFrames(30);
    EXPECT_EQ(DropOffLines(log_), 1);
    EXPECT_EQ(log_.ErrorCount(), 1);
}

// With two grades the valid indexes are 0 and 1, so 2 is the first past the end and -1 the first
// before the start.
INSTANTIATE_TEST_SUITE_P(
    SetUpErrors, BrokenGradeTable,
    ::testing::Values(
        SetUpErrorCase{
            "EmptyTable", {{"_gradeSettings", engine::Json::array()}}, "_gradeSettings is empty"},
        SetUpErrorCase{"GradePastTheEnd", {{"_grade", 2}}, "_grade 2 is outside"},
        SetUpErrorCase{"NegativeGrade", {{"_grade", -1}}, "_grade -1 is outside"},
        SetUpErrorCase{
            "TemplateWithoutCollector",
            {{"_gradeSettings", {{{"prefab", {{"template", playtest::kCharacterNoCollector}}}}}}},
            "holds no TrashCollecter"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
