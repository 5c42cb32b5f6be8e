/*
 * Checks how TrashCollecter picks up litter that enters its trigger box, up to a limit, and how
 * SubTrash empties it again. The fixture moves the collector between a waiting place and fresh
 * batches of pieces, since a pickup needs a new entry into the trigger. Results are read from the
 * carried count, from the pickup and count streams, from the log, and from weak references that
 * tell which pieces are gone.
 */
#include "game/TrashCollecter.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "game/TrashObject.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using ::testing::ElementsAre;

// A Ref gives null once its object is destroyed, so this counts the pieces that were not picked
// up, provided the frame that removes them has passed.
int CountAlive(const std::vector<Ref<SceneObject>>& pieces) {
    int alive = 0;
    for (const auto& piece : pieces) {
        alive += piece.Get() != nullptr ? 1 : 0;
    }
    return alive;
}

// A collector on its own: a trigger box waiting away from the litter, brought over each new
// batch of pieces (it moves, so the physics world tests it against the resting pieces).
class CollectorTest : public playtest::PlayTest {
  protected:
    void StartCollector(int limit) {
        body_ = &Create("Collector");
        body_->SetLayer(engine::Layers::NameToLayer("Collector"));
        // Far from the spots used for litter, so nothing is touched before a test brings the
        // collector over.
        body_->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        auto& box = body_->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.0f, 2.0f, 2.0f});
        collector_ = &body_->AddComponent<TrashCollecter>();
        // The limit is set before the first frames run, so the collector never works with another
        // one.
        playtest::SetFields(*collector_, {{"_limitValue", limit}});
        Frames(2);
    }

    // A batch of pieces at a fresh spot, the collector brought over them for one frame, and
    // the frame after (when the picked pieces are gone).
    std::vector<Ref<SceneObject>> Offer(int count) {
        // Ten units is well beyond the box's size of 2, so pieces left over from an earlier batch
        // are not touched again.
        spot_ += Vector3(10.0f, 0.0f, 0.0f);
        auto pieces = SpawnPieces(count, spot_);
        body_->GetTransform().SetPosition(spot_);
        Frames(2);
        return pieces;
    }
    void Leave() {
        body_->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        Frame();
    }
    // Returns to the latest batch, not to a fresh spot, so pieces left there are entered a second
    // time.
    void ComeBack() {
        body_->GetTransform().SetPosition(spot_);
        Frame();
    }

    SceneObject* body_ = nullptr;
    TrashCollecter* collector_ = nullptr;
    Vector3 spot_{0.0f, 0.0f, 0.0f};
};

// The expected count covers both batches, while the last member counts the pieces of the second
// batch that stay in the scene.
struct LimitCase {
    const char* name;
    int limit;
    int firstBatch;
    int secondBatch;
    int expectedCount;
    int leftOfSecondBatch;
};

class PickupStopsAtTheLimit : public CollectorTest,
                              public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PickupStopsAtTheLimit, CountsWhatFitsAndLeavesTheRest) {
    const LimitCase& c = GetParam();
    StartCollector(c.limit);
    int events = 0;
    // AddTo ties the subscription to the collector's lifetime.
    collector_->OnGetTrash().Subscribe([&](TrashObject*) { ++events; }).AddTo(*collector_);

    Offer(c.firstBatch);
    const auto second = Offer(c.secondBatch);

    EXPECT_EQ(collector_->collectCount(), c.expectedCount);
    EXPECT_EQ(events, c.expectedCount);
    EXPECT_EQ(CountAlive(second), c.leftOfSecondBatch);
    int pickupLines = 0;
    for (const auto& line : log_.Lines()) {
        // Each pickup must log one line. Only the start of the text is compared, so whatever
        // follows it may vary.
        pickupLines += line.text.starts_with(TrashCollecter::kPickupLogText) ? 1 : 0;
    }
    EXPECT_EQ(pickupLines, c.expectedCount);
    ExpectNoErrors();
}

// In the first case 99 pieces are taken, then one of the next two fills the last place: count 100,
// one piece left. With a limit of 0 the empty first batch adds nothing and all three later pieces
// stay.
INSTANTIATE_TEST_SUITE_P(Limits, PickupStopsAtTheLimit,
                         ::testing::Values(LimitCase{"LastPlaceTakenThenFull", 100, 99, 2, 100, 1},
                                           LimitCase{"ZeroLimitTakesNothing", 0, 0, 3, 0, 3},
                                           LimitCase{"RoomForAll", 100, 0, 3, 3, 0},
                                           LimitCase{"FullFromTheStart", 1, 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectorTest, APieceTouchedWhileFullNeedsANewEntryAfterADropOff) {
    StartCollector(1);
    const auto pieces = Offer(2);
    ASSERT_EQ(collector_->collectCount(), 1);
    ASSERT_EQ(CountAlive(pieces), 1);

    EXPECT_TRUE(collector_->SubTrash(1));
    // Making room is not enough: the pickup happens on entry, and the remaining piece has been
    // inside since before the drop-off.
    Frames(3);  // still touching: no new entry
    EXPECT_EQ(collector_->collectCount(), 0);
    EXPECT_EQ(CountAlive(pieces), 1);

    Leave();
    ComeBack();
    Frame();
    EXPECT_EQ(collector_->collectCount(), 1);
    EXPECT_EQ(CountAlive(pieces), 0);
}

TEST_F(CollectorTest, PiecesOfOneStepArePickedOneAfterTheOtherWhileStillReadable) {
    StartCollector(100);
    std::vector<std::string> journal;
    collector_->OnGetTrash()
        .Subscribe([&](TrashObject* piece) {
            if (piece == nullptr) {
                journal.push_back("get none");
                return;
            }
            // The piece goes at the end of the frame: it and its model are still there.
            const bool readable = !piece->Owner().IsDestroying() && piece->viewObject() != nullptr;
            journal.push_back(readable ? "get piece" : "get gone piece");
        })
        .AddTo(*collector_);
    collector_->onCollectCountChanged()
        .Subscribe([&](int count) { journal.push_back("count " + std::to_string(count)); })
        .AddTo(*collector_);
    journal.clear();  // the count given on subscription

    // Set up by hand instead of through Offer, because the bare object has to lie at the same spot
    // before the collector arrives and the journal is checked after a single frame.
    spot_ = {10.0f, 0.0f, 0.0f};
    const auto pieces = SpawnPieces(2, spot_);
    // Litter without a TrashObject is still litter: taken and counted, announced as none.
    SceneObject& bare = Create("Bare");
    bare.SetLayer(engine::Layers::NameToLayer("Trash"));
    bare.GetTransform().SetPosition(spot_);
    bare.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    const Ref<SceneObject> bareRef(bare);
    body_->GetTransform().SetPosition(spot_);
    Frame();

    // Three objects with two entries each: the pickup, then the new count. Both must come before
    // the next object is handled, so the entries alternate.
    ASSERT_EQ(journal.size(), 6u);
    int gets = 0;
    for (std::size_t i = 0; i < journal.size(); i += 2) {
        // The order in which the three are met is left open, so each pickup may be of either kind;
        // that exactly one was the bare object is checked after the loop.
        EXPECT_THAT(journal[i], ::testing::AnyOf("get piece", "get none"));
        // Entries 1, 3 and 5 must read count 1, count 2 and count 3.
        EXPECT_EQ(journal[i + 1], "count " + std::to_string(i / 2 + 1));
        gets += journal[i] == "get none" ? 1 : 0;
    }
    EXPECT_EQ(gets, 1);
    Frame();
    EXPECT_EQ(CountAlive(pieces), 0);
    EXPECT_EQ(bareRef.Get(), nullptr);
}

// The result tells whether anything was carried, not whether the full amount was there, and the
// events list holds the counts published by the call.
struct SubTrashCase {
    int carried;
    int amount;
    bool result;
    int after;
    std::vector<int> countEvents;
};

class SubTrashEmpties : public CollectorTest, public ::testing::WithParamInterface<SubTrashCase> {};

TEST_P(SubTrashEmpties, DownToZeroAndOnlyWhenSomethingIsCarried) {
    const SubTrashCase& c = GetParam();
    StartCollector(100);
    if (c.carried > 0) {
        Offer(c.carried);
    }
    ASSERT_EQ(collector_->collectCount(), c.carried);
    std::vector<int> events;
    collector_->onCollectCountChanged()
        .Skip(1)
        .Subscribe([&](int count) { events.push_back(count); })
        .AddTo(*collector_);

    EXPECT_EQ(collector_->SubTrash(c.amount), c.result);
    EXPECT_EQ(collector_->collectCount(), c.after);
    EXPECT_EQ(events, c.countEvents);
}

// Taking 5 from 3 stops at 0, returns true and publishes one 0. Taking 0 from 3 also returns true
// but publishes nothing, as the count did not change; with nothing carried the call returns false.
INSTANTIATE_TEST_SUITE_P(Amounts, SubTrashEmpties,
                         ::testing::Values(SubTrashCase{3, 5, true, 0, {0}},
                                           SubTrashCase{3, 3, true, 0, {0}},
                                           SubTrashCase{5, 2, true, 3, {3}},
                                           SubTrashCase{0, 3, false, 0, {}},
                                           SubTrashCase{3, 0, true, 3, {}}));

TEST_F(CollectorTest, TheCountReplaysToANewSubscriberAndPickupsDoNot) {
    StartCollector(100);
    Offer(3);
    std::vector<int> counts;
    collector_->onCollectCountChanged()
        .Subscribe([&](int count) { counts.push_back(count); })
        .AddTo(*collector_);
    int pickups = 0;
    collector_->OnGetTrash().Subscribe([&](TrashObject*) { ++pickups; }).AddTo(*collector_);
    // The count stream hands over its current value 3 at once, without the steps 1 and 2 that led
    // to it, while the pickup stream keeps nothing for late subscribers.
    EXPECT_THAT(counts, ElementsAre(3));
    EXPECT_EQ(pickups, 0);

    Offer(1);
    EXPECT_THAT(counts, ElementsAre(3, 4));
    EXPECT_EQ(pickups, 1);
}

}  // namespace
