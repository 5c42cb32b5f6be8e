/*
 * Checks how the event system finds the button under a point and when that turns into a click,
 * both through simulated calls and through pointer events queued as the host would. Simulated
 * calls act at once and return the button that took the click, while queued events wait for the
 * next Frame(). The first fixture lays out two overlapping buttons with click counters, so that a
 * test can tell who was hit from the returned handle and from the counts. The second fixture
 * starts with no event system, because its tests are about which one is current and whether queued
 * events reach it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "UiTest.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/InputState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/Text.h"

namespace {

using engine::Button;
using engine::EventSystem;
using engine::PointerPhase;
using engine::Vector2;

// Counts the clicks of each button it watches.
struct ClickCounter {
    int clicks = 0;
    // The subscription captures this, so the counter has to stay at one address for as long as the
    // button may be clicked. A counter that watches several buttons would hold their sum.
    void Watch(Button& button) {
        button.OnClickAsObservable().Subscribe([this](const engine::Unit&) { ++clicks; });
    }
};

// Members initialise in the order they are declared: the canvas comes before the buttons, which
// are built under its object. The constructor body runs last, when buttons and counters exist, and
// joins them.
class SimulatedClicks : public uitest::UiTest {
  protected:
    SimulatedClicks() {
        lower_.Watch(bottom_);
        upper_.Watch(top_);
    }

    // This only queues the event, so a test has to run Frame() before it looks at the result. The
    // pointer id tells simultaneous pointers apart; tests that need just one leave it at 0.
    static void HostPointer(PointerPhase phase, Vector2 point, std::int64_t pointer = 0) {
        engine::PointerInputModule::QueueHostPointer({phase, pointer, point});
    }

    EventSystem& events_ = *EventSystem::EnsureCurrent();
    engine::Canvas& canvas_ = MakeCanvas();
    // Two overlapping buttons; the later sibling is drawn on top. Overlap: 450..600.
    Button& bottom_ = MakeButton(canvas_.Owner(), "Bottom", {500, 500}, {200, 200});
    Button& top_ = MakeButton(canvas_.Owner(), "Top", {550, 550}, {200, 200});
    ClickCounter lower_;
    ClickCounter upper_;
};

TEST_F(SimulatedClicks, TopMostButtonTakesTheClickAndOutsideMisses) {
    // Bottom spans 400..600 and Top 450..650 on both axes, so (560, 560) lies in both, (420, 420)
    // in Bottom alone and (10, 10) in neither.
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &top_);
    EXPECT_EQ(events_.SimulateClick({420, 420}).Get(), &bottom_);
    EXPECT_EQ(events_.SimulateClick({10, 10}).Get(), nullptr);
    EXPECT_EQ(upper_.clicks, 1);
    EXPECT_EQ(lower_.clicks, 1);
    EXPECT_EQ(events_.PointerPosition(), Vector2(10, 10)) << "a simulated click moves the pointer";
}

TEST_F(SimulatedClicks, LabelOnAButtonClicksTheButton) {
    // The label sits at the centre of Top and spans 525..575, so the click lands on the text
    // first. The text handles no clicks, and the button above it in the hierarchy takes the click.
    engine::RectTransform& label = MakeRect(top_.Owner(), "Label", {0.5f, 0.5f}, {0, 0}, {50, 50});
    label.Owner().AddComponent<engine::Text>().SetText("Replay");
    EXPECT_EQ(events_.SimulateClick({550, 550}).Get(), &top_);
}

TEST_F(SimulatedClicks, GroupThatDoesNotBlockLetsThePointerThrough) {
    top_.Owner().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &bottom_);
    EXPECT_EQ(upper_.clicks, 0);
}

// The group's three settings are added one after another, so each click shows the effect of one
// more. Of the three clicks only the first reaches Top, which is why its count ends at 1.
TEST_F(SimulatedClicks, AlphaAloneKeepsHitsAHiddenViewLetsThemThrough) {
    auto& group = top_.Owner().AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &top_) << "invisible is still there";
    group.SetInteractable(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), nullptr) << "swallowed, not passed on";
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &bottom_)
        << "hidden as a view switcher hides: what lies below takes it";
    EXPECT_EQ(upper_.clicks, 1);
}

TEST_F(SimulatedClicks, NonInteractableTopSwallowsTheClick) {
    top_.SetInteractable(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), nullptr);
    // The button's own flag goes back on first, so that the second click is refused because of the
    // group alone.
    top_.SetInteractable(true);
    top_.Owner().AddComponent<engine::CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), nullptr);
    EXPECT_EQ(upper_.clicks + lower_.clicks, 0) << "nothing underneath gets it either";
}

TEST_F(SimulatedClicks, HiddenOrNonTargetObjectsAreNotHit) {
    top_.Owner().SetActive(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &bottom_);
    top_.Owner().SetActive(true);

    // An image that is no raycast target, over everything: clicks go past it.
    engine::RectTransform& cover =
        MakeRect(canvas_.Owner(), "Cover", {0, 0}, {500, 500}, {800, 800});
    auto& image = cover.Owner().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), &top_);
    image.SetRaycastTarget(true);
    EXPECT_EQ(events_.SimulateClick({560, 560}).Get(), nullptr) << "a plain image blocks";

    // A raycast is used here instead of a click, because a null click could also mean that
    // something swallowed it. A null raycast shows that the disabled canvas offers nothing to hit.
    canvas_.SetEnabled(false);
    EXPECT_EQ(events_.RaycastTop({560, 560}), nullptr);
}

TEST_F(SimulatedClicks, CanvasOrderDecidesBetweenCanvases) {
    engine::Canvas& popup = MakeCanvas("Popup");
    // The popup's button spans 535..585, so (560, 560) lies inside all three buttons and the order
    // of the canvases alone decides.
    Button& popupButton = MakeButton(popup.Owner(), "PopupButton", {560, 560}, {50, 50});
    EXPECT_EQ(events_.HandlerAt({560, 560}), &popupButton) << "enabled later, drawn above";

    popup.SetSortingOrder(-1);
    EXPECT_EQ(events_.HandlerAt({560, 560}), &top_);

    // The sorting order goes back to 0, where the popup was on top a moment ago, so that the
    // change to camera mode is the only thing that can put it behind.
    popup.SetSortingOrder(0);
    popup.SetRenderMode(engine::CanvasRenderMode::Camera);
    EXPECT_EQ(events_.HandlerAt({560, 560}), &top_) << "overlay canvases are above camera ones";

    // The hits come front to back: the overlay canvas with its later sibling first, then the
    // camera canvas. Objects are listed even when something in front covers them.
    const auto hits = events_.RaycastAll({560, 560});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &top_.Owner());
    EXPECT_EQ(hits[1], &bottom_.Owner());
    EXPECT_EQ(hits[2], &popupButton.Owner());
}

TEST_F(SimulatedClicks, HostPointerClicksOnReleaseOverThePressedButton) {
    HostPointer(PointerPhase::Down, {560, 560});
    EXPECT_EQ(events_.Pressed(), nullptr) << "taken in the event system's update";
    Frame();
    EXPECT_EQ(events_.Pressed(), &top_);
    EXPECT_EQ(upper_.clicks, 0) << "a press alone does not click";
    HostPointer(PointerPhase::Up, {570, 570});
    Frame();
    EXPECT_EQ(upper_.clicks, 1);

    // Both events are handled in one Frame(), and the release point decides: (420, 420) is off the
    // pressed button, so neither button clicks and the sum stays at 1.
    HostPointer(PointerPhase::Down, {560, 560});  // press on the top button
    HostPointer(PointerPhase::Up, {420, 420});    // release on the bottom one
    Frame();
    EXPECT_EQ(upper_.clicks + lower_.clicks, 1);

    HostPointer(PointerPhase::Down, {560, 560});
    HostPointer(PointerPhase::Up, {560, 560});
    Frame();
    EXPECT_EQ(upper_.clicks, 2) << "a tap within one frame";
}

// Pointer 1 presses Top and owns the press until its own release. Pointer 2's down, up and move in
// between are ignored; if its release at (420, 420) counted, it would end the press away from Top
// and the click would be lost.
TEST_F(SimulatedClicks, HostPointerFollowsOnePointerAtATime) {
    HostPointer(PointerPhase::Down, {560, 560}, 1);
    HostPointer(PointerPhase::Down, {420, 420}, 2);
    HostPointer(PointerPhase::Up, {420, 420}, 2);
    HostPointer(PointerPhase::Move, {10, 10}, 2);
    HostPointer(PointerPhase::Up, {560, 560}, 1);
    Frame();
    EXPECT_EQ(upper_.clicks, 1);
    EXPECT_EQ(lower_.clicks, 0);
}

TEST_F(SimulatedClicks, DirectClickMovesThePointerAndRespectsInteractable) {
    // Bottom's centre (500, 500) is also covered by Top, yet Bottom gets the click: Click() goes
    // straight to the given button without a raycast, and still sets the pointer to that button's
    // centre.
    EXPECT_TRUE(events_.Click(bottom_));
    EXPECT_EQ(events_.PointerPosition(), Vector2(500, 500));
    bottom_.SetInteractable(false);
    EXPECT_FALSE(events_.Click(bottom_));
    EXPECT_EQ(lower_.clicks, 1);
}

TEST_F(SimulatedClicks, SimulatedPointerSetsTheInputsPointerAsTheHostWould) {
    // The trace adds the step's name to a failure, since every step shares these two checks.
    auto expectPointer = [](const char* step, Vector2 position, bool down) {
        SCOPED_TRACE(step);
        EXPECT_EQ(engine::InputState::PointerPosition(), position);
        EXPECT_EQ(engine::InputState::PointerDown(), down);
    };
    events_.SimulatePointerDown({560, 560});
    expectPointer("down", {560, 560}, true);
    // A move keeps the pointer down and a release clears it. The complete click at the end
    // therefore leaves the pointer up, at the clicked point.
    events_.SimulatePointerMove({300, 40});
    expectPointer("move", {300, 40}, true);
    events_.SimulatePointerUp({20, 30});
    expectPointer("up", {20, 30}, false);
    events_.SimulateClick({420, 420});
    expectPointer("click", {420, 420}, false);
}

class CurrentEventSystem : public uitest::UiTest {};

TEST_F(CurrentEventSystem, EnsureCurrentMakesOneWhenNoneIsLive) {
    EXPECT_EQ(EventSystem::Current(), nullptr);
    EventSystem* made = EventSystem::EnsureCurrent();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "EventSystem");
    EXPECT_NE(made->GetComponent<engine::PointerInputModule>(), nullptr);
    EXPECT_EQ(EventSystem::EnsureCurrent(), made);

    // The Frame() lets the requested destruction finish. After it there is no current event
    // system, and EnsureCurrent() has to make a fresh one rather than hand out the old pointer.
    engine::Destroy(&made->Owner());
    Frame();
    EXPECT_EQ(EventSystem::Current(), nullptr);
    EXPECT_NE(EventSystem::EnsureCurrent(), nullptr);
}

TEST_F(CurrentEventSystem, OnlyTheCurrentOnesModuleFeedsItTheHostPointer) {
    engine::Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Owner(), "Replay", {500, 500}, {200, 200});
    ClickCounter counter;
    counter.Watch(button);
    auto tap = [] {
        engine::PointerInputModule::QueueHostPointer({PointerPhase::Down, 0, {500, 500}});
        engine::PointerInputModule::QueueHostPointer({PointerPhase::Up, 0, {500, 500}});
    };

    // Bare comes first and so is the current one, although it has no input module. Second has a
    // module but is not current, so the first tap reaches nobody.
    EventSystem& bare = Create("Bare").AddComponent<EventSystem>();
    engine::SceneObject& second = Create("Second");
    second.AddComponent<EventSystem>();
    auto& idle = second.AddComponent<engine::PointerInputModule>();
    tap();
    Frame();
    EXPECT_EQ(counter.clicks, 0) << "the current one has no module; the other is not current";
    EXPECT_EQ(bare.SimulateClick({500, 500}).Get(), &button) << "simulations need no module";

    bare.Owner().AddComponent<engine::PointerInputModule>();
    tap();
    Frame();
    // One click came from the simulation above and one from this tap. The third follows when Bare
    // is inactive and Second becomes current.
    EXPECT_EQ(counter.clicks, 2);

    bare.Owner().SetActive(false);
    tap();
    Frame();
    EXPECT_EQ(counter.clicks, 3) << "the next event system's module takes over";
    // The module is off only while the tap is queued and is on again before the frame runs. The
    // count stays at 3, so the decision to drop falls when the event is queued and not when the
    // frame handles it.
    idle.SetEnabled(false);
    tap();
    idle.SetEnabled(true);
    Frame();
    EXPECT_EQ(counter.clicks, 3) << "queued while no current one had a live module: dropped";
}

TEST_F(CurrentEventSystem, HostPointerWithoutOneIsDropped) {
    engine::Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Owner(), "Replay", {500, 500}, {200, 200});
    ClickCounter counter;
    counter.Watch(button);
    engine::PointerInputModule::QueueHostPointer({PointerPhase::Down, 0, {500, 500}});
    engine::PointerInputModule::QueueHostPointer({PointerPhase::Up, 0, {500, 500}});
    // The event system is made only after both events were queued. Two frames give a late delivery
    // time to show up, and none comes.
    EventSystem::EnsureCurrent();
    Frames(2);
    EXPECT_EQ(counter.clicks, 0);
}

}  // namespace
