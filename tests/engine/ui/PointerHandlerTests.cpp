/*
 * Checks which pointer handler takes a press and which hooks it gets as the press turns into a
 * click or a drag. Handlers that write their hooks into one shared log stand in a small scene, and
 * tests drive the event system with simulated pointer calls and compare the log as one string.
 * Because the order and the receiver are both in that string, a hook sent to a wrong handler or at
 * a wrong moment shows as a difference. One table varies the scene and the point of a single
 * click, another varies the steps of a press. The last tests cover an event system turned off
 * halfway and a hook that throws.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"

namespace {

using engine::PointerEvent;
using engine::PointerHook;
using engine::Vector2;

std::string Point(Vector2 v) {
    char text[64];
    // The %g format drops trailing zeros, so the expected logs can say (300,150). The buffer has
    // ample room for two such numbers.
    std::snprintf(text, sizeof text, "(%g,%g)", v.x, v.y);
    return text;
}

// Writes "Name:hook" for every hook it gets into a shared log; drag moves add their delta and
// drag begins where the press began. It throws from one hook when asked to.
class RecordingHandler final : public engine::PointerHandler {
    ORV_COMPONENT(RecordingHandler)

  public:
    // The handler keeps a reference to the log, so the log has to outlive it, including hooks sent
    // while the scene is being unloaded.
    RecordingHandler(std::vector<std::string>& log, bool takesDrags)
        : log_(log), takesDrags_(takesDrags) {}

    // The answer decides whether a far enough move becomes this handler's drag or goes to one
    // further up the hierarchy.
    bool TakesDrags() const override { return takesDrags_; }
    void ThrowOn(PointerHook hook) { throwOn_ = hook; }

  protected:
    void OnPointerDown(const PointerEvent&) override { Record(PointerHook::Down, "down"); }
    void OnPointerUp(const PointerEvent&) override { Record(PointerHook::Up, "up"); }
    void OnPointerClick(const PointerEvent&) override { Record(PointerHook::Click, "click"); }
    void OnDragBegin(const PointerEvent& event) override {
        Record(PointerHook::DragBegin, "dragBegin" + Point(event.pressPosition));
    }
    void OnDragMove(const PointerEvent& event) override {
        Record(PointerHook::DragMove, "drag" + Point(event.delta));
    }
    void OnDragEnd(const PointerEvent&) override { Record(PointerHook::DragEnd, "dragEnd"); }

  private:
    // The entry is written before the throw, so the log shows that a hook arrived even when it
    // fails.
    void Record(PointerHook hook, const std::string& what) {
        log_.push_back(Owner().Name() + ":" + what);
        // An empty optional equals no hook, so a handler that was not asked to throw does not.
        if (throwOn_ == hook) {
            throw std::runtime_error("boom");
        }
    }

    std::vector<std::string>& log_;
    bool takesDrags_;
    std::optional<PointerHook> throwOn_;
};

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // The space goes in front of a part only once something is there, so an empty log gives an
        // empty string and there is no trailing space.
        joined += (joined.empty() ? "" : " ") + part;
    }
    return joined;
}

struct Step {
    engine::PointerPhase phase;
    Vector2 point;
};

// Pad (takes drags, 100..500 square) holds Key (no drags, 250..350); Tap (no drags, 700..900
// by 200..400) stands alone; Bare is a handler with no graphic at (750..850, 950..1050).
// Public, so that the cases of a table can set it up.
class PointerRouting : public uitest::UiTest {
  public:
    using UiTest::MakeCanvas;

    // A press still held lets go as the scene goes, and its hooks write to the log.
    ~PointerRouting() override { engine::SceneSystem::UnloadScene(*scene_); }

    // The handler is added after the optional image. Without the image the object draws nothing,
    // and the handler can be hit only through its rectangle.
    RecordingHandler& MakeHandler(engine::SceneObject& parent, std::string name, Vector2 anchor,
                                  Vector2 position, Vector2 size, bool drags,
                                  bool withImage = true) {
        engine::RectTransform& rect = MakeRect(parent, std::move(name), anchor, position, size);
        if (withImage) {
            rect.Owner().AddComponent<engine::Image>();
        }
        return rect.Owner().AddComponent<RecordingHandler>(log_, drags);
    }

    // The steps act at once, with no frame between them, so the log is complete when this returns.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.phase) {
                case engine::PointerPhase::Down:
                    events_.SimulatePointerDown(step.point);
                    break;
                case engine::PointerPhase::Move:
                    events_.SimulatePointerMove(step.point);
                    break;
                case engine::PointerPhase::Up:
                    events_.SimulatePointerUp(step.point);
                    break;
            }
        }
    }

    // Declared before the handlers because they take a reference to it while the members are being
    // initialised. The same order makes it the last of these members to go.
    std::vector<std::string> log_;
    engine::EventSystem& events_ = *engine::EventSystem::EnsureCurrent();
    engine::Canvas& canvas_ = MakeCanvas();
    RecordingHandler& pad_ =
        MakeHandler(canvas_.Owner(), "Pad", {0, 0}, {300, 300}, {400, 400}, true);
    // Built under Pad's object, so pad_ has to be declared first. Being a child also puts Key in
    // front of Pad and makes Pad the next candidate above it.
    RecordingHandler& key_ =
        MakeHandler(pad_.Owner(), "Key", {0.5f, 0.5f}, {0, 0}, {100, 100}, false);
    RecordingHandler& tap_ =
        MakeHandler(canvas_.Owner(), "Tap", {0, 0}, {800, 300}, {200, 200}, false);
    RecordingHandler& bare_ =
        MakeHandler(canvas_.Owner(), "Bare", {0, 0}, {800, 1000}, {100, 100}, false, false);
};

void AddGroup(engine::Component& on, const std::function<void(engine::CanvasGroup&)>& set) {
    set(on.Owner().AddComponent<engine::CanvasGroup>());
}

// A canvas of its own with a handler named after it over Tap.
void CanvasOverTap(PointerRouting& world, const char* name, engine::CanvasRenderMode mode,
                   int sortingOrder) {
    // The handler gets the same rectangle as Tap, so a click at (800, 300) hits both and only the
    // order of the canvases decides. It also carries the canvas's name, which is how the log tells
    // the two apart.
    engine::Canvas& canvas = world.MakeCanvas(name);
    canvas.SetRenderMode(mode);
    canvas.SetSortingOrder(sortingOrder);
    world.MakeHandler(canvas.Owner(), name, {0, 0}, {800, 300}, {200, 200}, false);
}

// The set-up runs on the finished scene just before the click, so a case can change handlers or
// add canvases.
struct RoutingCase {
    const char* name;
    std::function<void(PointerRouting&)> setUp;
    Vector2 point;
    const char* taker;  // empty: nothing takes the press
};

void PrintTo(const RoutingCase& c, std::ostream* out) {
    *out << c.name;
}

class PressRouting : public PointerRouting, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(PressRouting, PressGoesToTheNearestInteractableHandlerUnderThePointer) {
    const RoutingCase& c = GetParam();
    c.setUp(*this);
    const engine::PointerHandler* clicked = events_.SimulateClick(c.point).Get();
    const std::string taker = c.taker;
    EXPECT_EQ(clicked != nullptr ? clicked->Owner().Name() : "", taker);
    // A handler that takes the click gets exactly these three hooks, for instance "Key:down Key:up
    // Key:click". Comparing the whole log also proves that parents and covered handlers got
    // nothing.
    EXPECT_EQ(Join(log_), taker.empty() ? "" : taker + ":down " + taker + ":up " + taker + ":click")
        << "no other handler hears of it";
}

const auto kAsBuilt = [](PointerRouting&) {};

// No name generator is passed, so GoogleTest numbers the tests and the case names may be whole
// phrases; they appear in failures through PrintTo().
INSTANTIATE_TEST_SUITE_P(
    Cases, PressRouting,
    ::testing::Values(
        RoutingCase{"the nearest handler on the hit", kAsBuilt, {300, 300}, "Key"},
        RoutingCase{"beside a child, its parent", kAsBuilt, {150, 150}, "Pad"},
        RoutingCase{
            "a handler without a graphic, through its rectangle", kAsBuilt, {800, 1000}, "Bare"},
        RoutingCase{"nothing under the point", kAsBuilt, {600, 1500}, ""},
        RoutingCase{"a non-interactable nearest handler swallows it; its parent gets nothing",
                    [](PointerRouting& w) { w.key_.SetInteractable(false); },
                    {300, 300},
                    ""},
        RoutingCase{"a non-interactable group above makes the handlers below it not interactable",
                    [](PointerRouting& w) {
                        // The group sits on Pad but the click lands on Key: the setting reaches
                        // down to the children, and Key swallows the press without passing it to
                        // Pad.
                        AddGroup(w.pad_, [](engine::CanvasGroup& g) { g.SetInteractable(false); });
                    },
                    {300, 300},
                    ""},
        RoutingCase{"a group that does not block lets the hit through its graphics",
                    [](PointerRouting& w) {
                        // Key's image no longer stops the pointer, so the hit falls on Pad's image
                        // behind it. Compare the non-interactable Key above, where the press is
                        // swallowed.
                        AddGroup(w.key_,
                                 [](engine::CanvasGroup& g) { g.SetBlocksRaycasts(false); });
                    },
                    {300, 300},
                    "Pad"},
        RoutingCase{"a transparent group still takes the pointer",
                    [](PointerRouting& w) {
                        AddGroup(w.tap_, [](engine::CanvasGroup& g) { g.SetAlpha(0.0f); });
                    },
                    {800, 300},
                    "Tap"},
        RoutingCase{"an overlay canvas is above a camera canvas of higher sorting order",
                    [](PointerRouting& w) {
                        // The sorting order of 5 does not help, since it only ranks canvases of
                        // the same kind and Tap's canvas is an overlay.
                        CanvasOverTap(w, "Behind", engine::CanvasRenderMode::Camera, 5);
                    },
                    {800, 300},
                    "Tap"},
        RoutingCase{"a higher sorting order is above",
                    [](PointerRouting& w) {
                        CanvasOverTap(w, "Popup", engine::CanvasRenderMode::Overlay, 1);
                    },
                    {800, 300},
                    "Popup"}));

// The log is the full expected text, with the entries separated by single spaces; an empty one
// means that no handler heard anything.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    const char* log;
};

// A fixture of its own gives these tests their own suite name; the scene is that of
// PointerRouting.
class PressSequence : public PointerRouting {};

constexpr auto kDown = engine::PointerPhase::Down;
constexpr auto kMove = engine::PointerPhase::Move;
constexpr auto kUp = engine::PointerPhase::Up;

TEST_F(PressSequence, DownMoveAndUpMakeClicksAndDrags) {
    // A move of 5 units stays a click and one of 40 becomes a drag. The first delta counts from
    // the press, so 150 to 190 to 200 logs (0,40) and then (0,10). When Key is dragged it gets its
    // up first and no click, and Pad gets the drag hooks without a down or an up. A release far
    // away still counts as a move, so the drag begins, moves and ends in that one step.
    const std::vector<SequenceCase> cases = {
        {"down and up on a handler is a click",
         {{kDown, {800, 300}}, {kUp, {805, 300}}},
         "Tap:down Tap:up Tap:click"},
        {"up off the pressed handler is no click",
         {{kDown, {800, 300}}, {kUp, {300, 1000}}},
         "Tap:down Tap:up"},
        {"up over another handler is no click for either",
         {{kDown, {800, 300}}, {kUp, {150, 150}}},
         "Tap:down Tap:up"},
        {"a handler that takes no drags still clicks after a long move",
         {{kDown, {800, 300}}, {kMove, {850, 300}}, {kUp, {850, 300}}},
         "Tap:down Tap:up Tap:click"},
        {"a move within the threshold is no drag",
         {{kDown, {300, 150}}, {kMove, {305, 150}}, {kUp, {305, 150}}},
         "Pad:down Pad:up Pad:click"},
        {"down, drag and up is a drag and no click",
         {{kDown, {300, 150}}, {kMove, {300, 190}}, {kMove, {300, 200}}, {kUp, {300, 200}}},
         "Pad:down Pad:dragBegin(300,150) Pad:drag(0,40) Pad:drag(0,10) Pad:up Pad:dragEnd"},
        {"a lift past the threshold drags on its way up",
         {{kDown, {300, 150}}, {kUp, {300, 200}}},
         "Pad:down Pad:dragBegin(300,150) Pad:drag(0,50) Pad:up Pad:dragEnd"},
        {"the drag goes to the nearest handler above that takes drags",
         {{kDown, {300, 300}}, {kMove, {340, 300}}, {kUp, {340, 300}}},
         "Key:down Key:up Pad:dragBegin(300,300) Pad:drag(40,0) Pad:dragEnd"},
        {"a press on nothing reaches nobody, even when it ends on a handler",
         {{kDown, {600, 1500}}, {kMove, {800, 300}}, {kUp, {800, 300}}},
         ""},
        {"a down while pressed is ignored",
         {{kDown, {800, 300}}, {kDown, {150, 150}}, {kUp, {800, 300}}},
         "Tap:down Tap:up Tap:click"},
    };
    // Each case ends its press, so they can follow one another.
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the log has to start empty for each.
        log_.clear();
        Run(c.steps);
        EXPECT_EQ(Join(log_), c.log);
        // Besides being a check, this confirms that the next case starts with no press left over,
        // which would make it ignore its first down.
        EXPECT_EQ(events_.Pressed(), nullptr);
        EXPECT_EQ(events_.Dragged(), nullptr);
    }
}

TEST_F(PressSequence, PressedAndDraggedFollowThePress) {
    // The press lands on Key, which takes no drags. Moving 40 units hands the gesture to Pad, so
    // the two pointers show different handlers before and after. The press is still held when the
    // test ends.
    events_.SimulatePointerDown({300, 300});
    EXPECT_EQ(events_.Pressed(), &key_);
    EXPECT_EQ(events_.Dragged(), nullptr);
    events_.SimulatePointerMove({340, 300});
    EXPECT_EQ(events_.Pressed(), nullptr) << "the drag took the press off the key";
    EXPECT_EQ(events_.Dragged(), &pad_);
}

TEST_F(PressSequence, EventSystemTurnedOffMidPressLetsGoWithoutAClick) {
    Run({{kDown, {300, 150}}, {kMove, {300, 200}}});
    // Turning the event system off ends the press there and then, with an up and the end of the
    // drag. It is turned on again so that the later release is really handled, and the log shows
    // that it adds nothing.
    events_.SetEnabled(false);
    events_.SetEnabled(true);
    Run({{kUp, {300, 200}}});
    EXPECT_EQ(Join(log_), "Pad:down Pad:dragBegin(300,150) Pad:drag(0,50) Pad:up Pad:dragEnd");
}

TEST_F(PressSequence, ThrowingHookIsLoggedAndThePressGoesOn) {
    // The capture has to be in place before the click, because the error is logged while the hook
    // runs.
    engine::LogCapture capture;
    tap_.ThrowOn(PointerHook::Down);
    // The exception stops at the failing hook: up and click still arrive, and the click still
    // reports Tap as its taker.
    EXPECT_EQ(events_.SimulateClick({800, 300}).Get(), &tap_);
    EXPECT_EQ(Join(log_), "Tap:down Tap:up Tap:click");
    ASSERT_EQ(capture.ErrorCount(), 1);
    // The message names the handler's type, the hook and the exception's text, and the context
    // names the object, so a log line is enough to find the source.
    EXPECT_EQ(capture.Errors()[0].text, "RecordingHandler.OnPointerDown: boom");
    EXPECT_EQ(capture.Errors()[0].context, "Tap");
}

}  // namespace
