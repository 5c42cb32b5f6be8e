/*
 * Starts tweens on real scene objects, advances them with frames of chosen length and reads the
 * properties back. A tween takes its start value when it is made, moves only in the pass of a
 * frame, then writes its exact end value and calls back; a length of zero or less does that inside
 * the starting call. Handles and sequences can complete or kill tweens between frames or from
 * callbacks. TweenSystem holds the running tweens, and several tests end by checking that none are
 * left. Step lengths are mostly binary fractions, which keeps the expected values easy to work
 * out.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::TweenOptions;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using testsupport::VectorNear;

// One UI object whose every tweened property can be read back: its transform, its rectangle
// (with no parent rectangle, so the anchored position is the local position) and an image.
struct Target {
    // These refer to components owned by the scene object, so a Target must not be read after that
    // object has been freed.
    engine::Transform& transform;
    engine::RectTransform& rect;
    engine::Image& image;
};

class TweenCheck : public testsupport::EngineTest {
  protected:
    // Braced initialisers run from left to right, so the rectangle is added before the image.
    Target MakeTarget(const std::string& name = "Target") {
        engine::SceneObject& object = Create(name);
        return {object.GetTransform(), object.AddComponent<engine::RectTransform>(),
                object.AddComponent<engine::Image>()};
    }

    float LocalX(const Target& target) const { return target.transform.LocalPosition().x; }
};

// ---------------------------------------------------------------------------------------------
// Each property moves from where it was along the default ease, touching nothing else.

struct PropertyCase {
    const char* name;
    // Puts the property at the from value before the tween is made, since the tween reads its
    // start from the object.
    std::function<void(Target&)> prepare;
    std::function<Tween(Target&)> start;  // to the end value over 1 s
    // Widens the property to four components so one comparison serves all cases; neighbours that
    // must not move, such as y and z, are included where the property has them.
    std::function<Vector4(const Target&)> read;
    Vector4 from;
    Vector4 to;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes.
void PrintTo(const PropertyCase& c, std::ostream* out) {
    *out << c.name;
}

Vector4 Pack(Vector2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}

class TweenProperties : public TweenCheck, public ::testing::WithParamInterface<PropertyCase> {};

// Runs one case from start to end. For LocalXKeepsYAndZ the x reads 43.75, 75, 93.75 and then 100,
// while y and z have no distance to cover and must stay at 7 and 9.
TEST_P(TweenProperties, MoveAlongTheDefaultEaseAndEndExactly) {
    const PropertyCase& c = GetParam();
    Target target = MakeTarget();
    c.prepare(target);
    ASSERT_THAT(c.read(target), VectorNear(c.from, 1e-6f));

    c.start(target);
    EXPECT_THAT(c.read(target), VectorNear(c.from, 1e-6f)) << "nothing moves before a pass";
    // Frames of a quarter second; the default ease slows into place (1 - (1 - t)^2).
    for (const float eased : {0.4375f, 0.75f, 0.9375f}) {
        Frame(0.25f);
        EXPECT_THAT(c.read(target), VectorNear(c.from + (c.to - c.from) * eased, 1e-5f));
    }
    Frame(0.25f);
    // The end is compared without tolerance: the last pass has to land on the target value itself,
    // not on a rounded interpolation.
    EXPECT_EQ(c.read(target), c.to);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenProperties,
    ::testing::Values(
        PropertyCase{"LocalXKeepsYAndZ",
                     [](Target& t) {
                         // Y and z are not zero, so a tween that wrote the whole vector instead of
                         // x would be noticed.
                         t.transform.SetLocalPosition({0.0f, 7.0f, 9.0f});
                     },
                     [](Target& t) { return engine::TweenLocalX(t.transform, 100.0f, 1.0f); },
                     [](const Target& t) { return Vector4(t.transform.LocalPosition(), 0.0f); },
                     {0.0f, 7.0f, 9.0f, 0.0f},
                     {100.0f, 7.0f, 9.0f, 0.0f}},
        PropertyCase{"AnchoredXKeepsY",
                     [](Target& t) {
                         t.rect.SetAnchoredPosition({-20.0f, 5.0f});
                     },
                     [](Target& t) { return engine::TweenAnchoredX(t.rect, 20.0f, 1.0f); },
                     [](const Target& t) { return Pack(t.rect.AnchoredPosition()); },
                     {-20.0f, 5.0f, 0.0f, 0.0f},
                     {20.0f, 5.0f, 0.0f, 0.0f}},
        PropertyCase{"AnchoredPosition",
                     [](Target& t) {
                         t.rect.SetAnchoredPosition({0.0f, 5.0f});
                     },
                     [](Target& t) {
                         return engine::TweenAnchoredPosition(t.rect, {40.0f, -15.0f}, 1.0f);
                     },
                     [](const Target& t) { return Pack(t.rect.AnchoredPosition()); },
                     {0.0f, 5.0f, 0.0f, 0.0f},
                     {40.0f, -15.0f, 0.0f, 0.0f}},
        PropertyCase{"AnchorMin",
                     [](Target& t) {
                         t.rect.SetAnchorMin({0.0f, 0.0f});
                     },
                     [](Target& t) {
                         // The end lies outside 0 to 1 on purpose: anchors may overshoot the
                         // parent and must not be clamped on the way.
                         return engine::TweenAnchorMin(t.rect, {1.1f, 0.5f}, 1.0f);
                     },
                     [](const Target& t) { return Pack(t.rect.AnchorMin()); },
                     {0.0f, 0.0f, 0.0f, 0.0f},
                     {1.1f, 0.5f, 0.0f, 0.0f}},
        PropertyCase{"AnchorMax",
                     [](Target& t) {
                         t.rect.SetAnchorMax({1.0f, 1.0f});
                     },
                     [](Target& t) {
                         return engine::TweenAnchorMax(t.rect, {-0.1f, 1.0f}, 1.0f);
                     },
                     [](const Target& t) { return Pack(t.rect.AnchorMax()); },
                     {1.0f, 1.0f, 0.0f, 0.0f},
                     {-0.1f, 1.0f, 0.0f, 0.0f}},
        PropertyCase{"ImageColourWithAlpha",
                     [](Target& t) {
                         t.image.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
                     },
                     [](Target& t) {
                         return engine::TweenColor(t.image, {0.0f, 0.5f, 1.0f, 0.0f}, 1.0f);
                     },
                     [](const Target& t) {
                         const Color c = t.image.GetColor();
                         return Vector4(c.r, c.g, c.b, c.a);
                     },
                     {1.0f, 1.0f, 1.0f, 1.0f},
                     {0.0f, 0.5f, 1.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) {
        // The name becomes part of the test name, so it must be unique in the list and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

struct EaseCase {
    Ease ease;
    float quarter;
    float half;
};

// Expected values follow from the curves: at a quarter, InQuad gives 0.25 squared, 0.0625, OutQuad
// gives 1 - 0.75 squared, 0.4375, and InOutQuad gives 2 times 0.25 squared, 0.125. Progress below
// 0 or above 1 is held at the ends, so a long frame cannot overshoot.
TEST(TweenEase, CurvesRunFromZeroToOneAndClampOutside) {
    for (const EaseCase& c :
         {EaseCase{Ease::Linear, 0.25f, 0.5f}, EaseCase{Ease::InQuad, 0.0625f, 0.25f},
          EaseCase{Ease::OutQuad, 0.4375f, 0.75f}, EaseCase{Ease::InOutQuad, 0.125f, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, -1.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, 0.25f), c.quarter);
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, 0.5f), c.half);
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(engine::EasedProgress(c.ease, 2.0f), 1.0f);
    }
    // The eased values in the property cases above are worked out for this default and would have
    // to change with it.
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenCheck, SnappingRoundsPositionsButNeverColours) {
    Target target = MakeTarget();
    const TweenOptions snapped{.ease = Ease::Linear, .snapping = true};
    engine::TweenLocalX(target.transform, 10.0f, 1.0f, snapped);
    engine::TweenColor(target.image, {0.0f, 0.0f, 0.0f, 0.0f}, 1.0f, snapped);
    Frame(0.125f);  // linear: 1.25 and 0.875
    // 1.25 snaps to 1. The colour below would also read 1 if it were snapped, so 0.875 shows it
    // was left alone.
    EXPECT_EQ(LocalX(target), 1.0f);
    EXPECT_FLOAT_EQ(target.image.GetColor().r, 0.875f);
}

// ---------------------------------------------------------------------------------------------
// Length, completion and callbacks.

TEST_F(TweenCheck, ZeroOrNegativeLengthAppliesAndCallsBackInsideTheCall) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        Target target = MakeTarget();
        int calls = 0;
        const Tween tween = engine::TweenLocalX(target.transform, 50.0f, duration,
                                                {.onComplete = [&] { ++calls; }});
        // No frame has run since the tween was made, so the value and the callback can only come
        // from the starting call. The handle it returns is already inactive.
        EXPECT_EQ(LocalX(target), 50.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(tween.IsActive());
        // A later pass must not find the tween again and call back a second time.
        Frame();
        EXPECT_EQ(calls, 1);
    }
}

// Three tweens end in the same pass, and their callbacks make a new tween, look at the others and
// throw. The pass must handle each tween completely, end value first and callback second, before
// it turns to the next.
TEST_F(TweenCheck, TweensEndingInOnePassCallBackInTheOrderMadeAfterTheirEndValue) {
    Target a = MakeTarget("A");
    Target b = MakeTarget("B");
    Target c = MakeTarget("C");
    std::vector<std::string> calls;
    Tween third;
    Tween started;
    engine::TweenLocalX(a.transform, 1.0f, 0.5f, {.onComplete = [&] {
                            calls.push_back("a");
                            // Made in the pass: not advanced in it.
                            started =
                                engine::TweenAnchoredX(a.rect, 10.0f, 0.5f, {.ease = Ease::Linear});
                        }});
    engine::TweenLocalX(b.transform, 2.0f, 0.5f, {.onComplete = [&] {
                            calls.push_back("b");
                            EXPECT_EQ(LocalX(b), 2.0f);
                            // At this point c still has its value from the first frame, 3 * 0.75 =
                            // 2.25, because tweens are advanced one by one in the order they were
                            // made.
                            EXPECT_LT(LocalX(c), 3.0f) << "c's turn has not come yet";
                            // The pass catches this and logs it as an error, so c still gets its
                            // end value and its callback.
                            throw std::runtime_error("from b");
                        }});
    third =
        engine::TweenLocalX(c.transform, 3.0f, 0.5f, {.onComplete = [&] { calls.push_back("c"); }});
    // Must exist before the frames run, so that the error logged for b is captured.
    engine::LogCapture log;

    Frame(0.25f);
    EXPECT_TRUE(calls.empty());
    Frame(0.25f);

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Tween.OnComplete: from b"));
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(a.rect.AnchoredPosition().x, 1.0f) << "the new tween took a's x as its start";
    Frame(0.25f);
    // Half of the 0.5 s has passed on a linear ease from 1 to 10: 1 + 9 * 0.5 = 5.5. Had the tween
    // also been advanced in the pass that made it, it would already be at 10.
    EXPECT_FLOAT_EQ(a.rect.AnchoredPosition().x, 5.5f);
}

TEST_F(TweenCheck, ACallbackThatKillsALaterTweenOfThePassSilencesIt) {
    Target a = MakeTarget("A");
    Target b = MakeTarget("B");
    Tween later;
    bool laterCalled = false;
    // The handle is captured by reference because it is still empty here; it is assigned below,
    // before any frame can run the callback.
    engine::TweenLocalX(a.transform, 1.0f, 0.5f, {.onComplete = [&] { later.Kill(); }});
    later =
        engine::TweenLocalX(b.transform, 8.0f, 0.5f, {.onComplete = [&] { laterCalled = true; }});
    Frame(0.25f);
    // Halfway along the default ease this is 8 * 0.75 = 6. The second frame would bring it to 8 if
    // the killed tween were still advanced.
    const float reached = LocalX(b);
    Frame(0.25f);
    EXPECT_FALSE(laterCalled);
    EXPECT_EQ(LocalX(b), reached);
}

// Each frame adds its length times the scale to the tween: 0.25 * 0.5 gives 0.125, three frames at
// scale 0 add nothing, and 0.25 * 2 brings it to 0.625.
TEST_F(TweenCheck, GameTimeScaleStretchesAndZeroHoldsStill) {
    Target target = MakeTarget();
    engine::TweenLocalX(target.transform, 1.0f, 1.0f, {.ease = Ease::Linear});
    engine::Time::SetTimeScale(0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(LocalX(target), 0.125f);
    engine::Time::SetTimeScale(0.0f);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(LocalX(target), 0.125f);
    engine::Time::SetTimeScale(2.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(LocalX(target), 0.625f);
}

// ---------------------------------------------------------------------------------------------
// Sequences, kills and the target's end.

TEST_F(TweenCheck, ACompletedSequenceJumpsEveryTweenToItsEndAndCallsBackOnceInJoinOrder) {
    Target target = MakeTarget();
    std::vector<std::string> calls;
    engine::Sequence sequence;
    // The colour tween is joined first but is twice as long, so callbacks sorted by end time would
    // come in the opposite order to the one expected below.
    sequence
        .Join(engine::TweenColor(target.image, Color::Black(), 1.0f,
                                 {.onComplete = [&] { calls.push_back("colour"); }}))
        .Join(engine::TweenAnchoredX(target.rect, 30.0f, 0.5f,
                                     {.onComplete = [&] { calls.push_back("knob"); }}));
    Frame(0.125f);
    ASSERT_TRUE(sequence.IsActive());

    sequence.Complete();
    EXPECT_EQ(target.image.GetColor(), Color::Black());
    EXPECT_EQ(target.rect.AnchoredPosition().x, 30.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"colour", "knob"}));
    EXPECT_FALSE(sequence.IsActive());

    // Moves the property off its end value so that any late write would show. The ten frames cover
    // 1.25 s, longer than either tween, and a second Complete must do nothing.
    target.rect.SetAnchoredPosition({-4.0f, 0.0f});
    sequence.Complete();
    Frames(10, 0.125f);
    EXPECT_EQ(target.rect.AnchoredPosition().x, -4.0f) << "nothing is written once it ended";
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenCheck, KilledTweensAndSequencesStopWhereTheyAreWithoutCallbacks) {
    Target target = MakeTarget();
    int calls = 0;
    const Tween single =
        engine::TweenLocalX(target.transform, 10.0f, 1.0f, {.onComplete = [&] { ++calls; }});
    engine::Sequence sequence;
    sequence.Join(
        engine::TweenAnchorMin(target.rect, {1.0f, 1.0f}, 1.0f, {.onComplete = [&] { ++calls; }}));
    Frame(0.25f);
    const Vector2 anchorReached = target.rect.AnchorMin();

    // The handle is const, so a copy is used; a copy acts on the same tween as the original.
    Tween(single).Kill();
    sequence.Kill();
    // A new position makes a write by the killed tween visible. Two seconds of frames and the late
    // Complete calls must all leave it alone.
    target.transform.SetLocalPosition({-3.0f, 0.0f, 0.0f});
    Frames(8, 0.25f);
    Tween(single).Complete();
    sequence.Complete();

    EXPECT_EQ(LocalX(target), -3.0f);
    EXPECT_EQ(target.rect.AnchorMin(), anchorReached);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

// Each round runs one tween on the transform and one on the image, then destroys the object, its
// parent or only the image. Destroying the image ends the fade alone; the move still completes,
// which is why that round expects x at 10 and one callback.
TEST_F(TweenCheck, ATweenDiesWithItsTargetFromTheMomentItsDestructionBegins) {
    struct Way {
        const char* name;
        std::function<void(Target&, engine::SceneObject& parent)> end;
    };
    for (const Way& way :
         {Way{"ObjectDestroyed",
              [](Target&t, engine::SceneObject&) { engine::Destroy(&t.transform.Owner()); }},
          Way{"ParentDestroyed",
              [](Target&, engine::SceneObject&parent) { engine::Destroy(&parent); }},
          Way{"ImageDestroyed",
              [](Target&t, engine::SceneObject&) { engine::Destroy(&t.image); }}}) {
        SCOPED_TRACE(way.name);
        engine::SceneObject& parent = Create("Parent");
        // Keeps track of the parent without holding a plain pointer, which would dangle after the
        // round that destroys it.
        const engine::Ref<engine::SceneObject> parentLeft(&parent);
        Target target = MakeTarget();
        target.transform.SetParent(&parent.GetTransform(), false);
        int calls = 0;
        const Tween move =
            engine::TweenLocalX(target.transform, 10.0f, 0.5f, {.onComplete = [&] { ++calls; }});
        const Tween fade = engine::TweenColor(target.image, Color::Clear(), 0.5f,
                                              {.onComplete = [&] { ++calls; }});
        Frame(0.25f);
        const float x = LocalX(target);
        const Color colour = target.image.GetColor();

        // Destruction is only pending after this, so the components can still be read below, yet
        // their tweens must already refuse to write or call back.
        way.end(target, parent);
        Tween(move).Complete();
        Tween(fade).Complete();
        const bool imageOnly = std::string(way.name) == "ImageDestroyed";
        // In the other two rounds x stays where the first frame left it, at 10 * 0.75 = 7.5.
        EXPECT_EQ(LocalX(target), imageOnly ? 10.0f : x);
        EXPECT_EQ(target.image.GetColor(), colour) << "pending destruction is never written";
        EXPECT_EQ(calls, imageOnly ? 1 : 0);
        Frames(4, 0.25f);
        EXPECT_EQ(calls, imageOnly ? 1 : 0);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
        // Clears what the round left behind, so the next one starts without the old parent and
        // target.
        engine::Destroy(parentLeft.Get());  // the way that destroyed it already freed it
        Frame();
    }
}

TEST_F(TweenCheck, NoTweenStartsOnATargetBeingDestroyed) {
    Target target = MakeTarget();
    engine::Destroy(&target.transform.Owner());
    int calls = 0;
    // A zero length would normally apply the value and call back at once, so a tween that was
    // wrongly started would show without running a frame.
    const Tween tween =
        engine::TweenLocalX(target.transform, 5.0f, 0.0f, {.onComplete = [&] { ++calls; }});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(LocalX(target), 0.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
