/*
 * Checks the spline maths first and then the component that places splines in the world. A spline
 * is evaluated by a fraction t of its arc length, so the tests compare points at known fractions
 * and measure the pace along an uneven curve. The container tests evaluate through a chain of
 * transforms, read splines from template text, clone them and feed in malformed data. Those tests
 * need the spline components registered, which their fixture does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineContainer.h"
#include "engine/splines/SplineRegistration.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Json;
using engine::Spline;
using engine::SplineContainer;
using engine::SplineKnot;
using engine::Vector3;
using testsupport::VectorNear;

// Arc length is found numerically, so points and lengths are compared within a thousandth of a
// unit.
constexpr float kTolerance = 1e-3f;

struct PointCase {
    const char* name;
    Spline spline;
    // A fraction of the whole length, not a knot index; values outside 0 to 1 are clamped to the
    // ends.
    float t;
    Vector3 expected;
};

// Straight and symmetric paths, where the arc-length answer is known exactly.
TEST(SplineEvaluatesByArcLength, KnownPoints) {
    const Spline line = Spline::Through({{0, 0, 0}, {10, 0, 0}});
    // The inner knot lies 1 unit along a length of 10, so it is reached at t = 0.1 and not at the
    // halfway mark that counting segments would give.
    const Spline uneven = Spline::Through({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    // Short handles crowd the curve's own parameter towards the ends; arc length must not care.
    const Spline crowded({SplineKnot{{0, 0, 0}, std::nullopt, Vector3{0.1f, 0, 0}},
                          SplineKnot{{10, 0, 0}, Vector3{-0.1f, 0, 0}, std::nullopt}});
    // Closing the path adds a fourth segment from the last knot back to the first. The sides are
    // equal, so each knot falls on a multiple of 0.25 and t = 1 is the start again.
    const Spline square = Spline::Through({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    const Spline single = Spline::Through({{3, 4, 5}});

    const std::vector<PointCase> cases = {
        {"line start", line, 0.0f, {0, 0, 0}},
        {"line midpoint", line, 0.5f, {5, 0, 0}},
        {"line end", line, 1.0f, {10, 0, 0}},
        {"below 0 clamps", line, -0.5f, {0, 0, 0}},
        {"above 1 clamps", line, 1.5f, {10, 0, 0}},
        {"uneven knots midpoint", uneven, 0.5f, {5, 0, 0}},
        {"uneven knots inner knot", uneven, 0.1f, {1, 0, 0}},
        {"short handles midpoint", crowded, 0.5f, {5, 0, 0}},
        {"short handles quarter", crowded, 0.25f, {2.5f, 0, 0}},
        {"closed start", square, 0.0f, {0, 0, 0}},
        {"closed second knot", square, 0.25f, {1, 0, 0}},
        {"closed third knot", square, 0.5f, {1, 1, 0}},
        {"closed end returns to start", square, 1.0f, {0, 0, 0}},
        {"single knot", single, 0.7f, {3, 4, 5}},
        {"no knots", Spline(), 0.3f, {0, 0, 0}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(c.spline.EvaluatePosition(c.t), VectorNear(c.expected, kTolerance));
    }
    EXPECT_NEAR(line.Length(), 10.0f, kTolerance);
    EXPECT_NEAR(uneven.Length(), 10.0f, kTolerance);
    EXPECT_EQ(square.SegmentCount(), 4u);
    EXPECT_EQ(single.SegmentCount(), 0u);
    // A single knot has no segment and so no direction; the derivative is zero rather than an
    // error.
    EXPECT_THAT(single.EvaluateDerivative(0.5f), VectorNear({0, 0, 0}, kTolerance));
}

// Equal steps of t are equal distances along a curve whose own parameter is far from even.
TEST(SplineEvaluatesByArcLength, EvenPaceOnACurve) {
    const Spline curve = Spline::Through({{0, 0, 0}, {2, 6, 0}, {10, 0, 0}, {11, 1, 4}});
    const float length = curve.Length();
    // A length near zero would make the expected step vanish and the comparisons below
    // meaningless, so the test stops here in that case.
    ASSERT_GT(length, 14.0f);

    constexpr int kSteps = 200;
    const float expectedStep = length / kSteps;
    Vector3 previous = curve.EvaluatePosition(0.0f);
    float walked = 0.0f;
    for (int i = 1; i <= kSteps; ++i) {
        const Vector3 point = curve.EvaluatePosition(static_cast<float>(i) / kSteps);
        const float step = glm::length(point - previous);
        // Each step is measured as a straight chord, slightly shorter than the arc it spans, so
        // one percent of slack is allowed.
        EXPECT_NEAR(step, expectedStep, expectedStep * 0.01f) << "step " << i;
        walked += step;
        previous = point;
    }
    // The total is held to a tighter 0.1 percent, so small errors that all lean the same way
    // cannot add up unnoticed.
    EXPECT_NEAR(walked, length, length * 0.001f);
    EXPECT_THAT(curve.EvaluatePosition(1.0f), VectorNear({11, 1, 4}, kTolerance));

    // Smoothing keeps the curve through its inner knots.
    float nearest = 1e9f;
    // Neighbouring samples are length / 4000 apart, so one of them lies within half that distance
    // of any point on the curve. For a length below 80 this is under 0.01, the limit checked
    // below.
    for (int i = 0; i <= 4000; ++i) {
        const Vector3 point = curve.EvaluatePosition(static_cast<float>(i) / 4000);
        nearest = std::min(nearest, glm::length(point - Vector3{2, 6, 0}));
    }
    EXPECT_LT(nearest, 0.01f);
}

class SplineContainerInWorld : public testsupport::EngineTest {
  protected:
    SplineContainerInWorld() { engine::RegisterSplineComponents(); }

    // The temporary template lives just until Instantiate returns. The result is null when the
    // text is rejected, so callers that go on to use the object have to check it.
    engine::SceneObject* InstantiateText(const char* text) {
        return engine::Instantiate(
            engine::Template{"g", "T", "test.template.json", Json::parse(text)});
    }
};

TEST_F(SplineContainerInWorld, AnswersThroughTheWholeTransformChain) {
    engine::SceneObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    engine::SceneObject& holder = Create("Path");
    holder.GetTransform().SetParent(&parent.GetTransform(), false);
    holder.GetTransform().SetLocalPosition({1, 2, 3});
    holder.GetTransform().SetLocalEulerAngles({0, 90, 0});  // local +X becomes world -Z
    holder.GetTransform().SetLocalScale({2, 2, 2});
    auto& container = holder.AddComponent<SplineContainer>();
    container.AddSpline(Spline::Through({{0, 0, 0}, {1, 0, 0}}));

    // The start is the parent's (10, 0, 0) plus the local (1, 2, 3). The one-unit line is doubled
    // by the scale and turned to world -Z, so t = 0.5 lies 1 unit further at z = 2, and t = 1 lies
    // at z = 1.
    EXPECT_THAT(container.EvaluatePosition(0.0f), VectorNear({11, 2, 3}, kTolerance));
    EXPECT_THAT(container.EvaluatePosition(0.5f), VectorNear({11, 2, 2}, kTolerance));
    EXPECT_THAT(container.EvaluatePosition(1.0f), VectorNear({11, 2, 1}, kTolerance));
    // The tangent has length 1 although the line is scaled by 2, so it gives a direction and not a
    // speed.
    EXPECT_THAT(container.EvaluateTangent(0.5f), VectorNear({0, 0, -1}, kTolerance));
    EXPECT_NEAR(container.Length(), 2.0f, kTolerance);

    const engine::SplinePoint point = container.Evaluate(0.5f);
    EXPECT_THAT(point.position, VectorNear({11, 2, 2}, kTolerance));
    EXPECT_THAT(point.tangent, VectorNear({0, 0, -1}, kTolerance));
    EXPECT_THAT(point.up, VectorNear({0, 1, 0}, kTolerance));

    // Moving the parent, not the holder, shows that the whole chain is taken into account at each
    // call: x drops from 11 to 1.
    parent.GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(container.EvaluatePosition(1.0f), VectorNear({1, 2, 1}, kTolerance))
        << "follows its object as it moves";
    // The container holds one spline, so index 1 is past the end and throws instead of falling
    // back to the first.
    EXPECT_THROW(container.EvaluatePosition(0.5f, 1), std::out_of_range);
}

TEST_F(SplineContainerInWorld, ReadsBothFileFormsAndKeepsHandlesThroughAClone) {
    // A bare "knots" list makes one open spline, while "splines" holds several, each with its own
    // closed flag. A knot is either three numbers, which leaves its handles to smoothing, or an
    // object that may give one or both handles.
    engine::SceneObject* root = InstantiateText(R"({ "objects": [
      { "id": 1, "name": "Paths", "components": [
          { "type": "SplineContainer", "knots": [[0, 0, 0], [4, 0, 0]] } ],
        "children": [
          { "id": 2, "name": "Many", "components": [
              { "type": "SplineContainer", "splines": [
                  { "knots": [[0, 0, 0], [0, 3, 0]] },
                  { "closed": true, "knots": [
                      [0, 0, 0],
                      { "position": [2, 0, 0], "tangentOut": [0, 1, 0] },
                      { "position": [2, 2, 0], "tangentIn": [0.5, 0, 0], "tangentOut": [-1, 0, 0] } ] } ] } ] } ] } ] })");
    ASSERT_NE(root, nullptr);
    const auto* single = root->GetComponent<SplineContainer>();
    ASSERT_EQ(single->SplineCount(), 1u);
    EXPECT_FALSE(single->GetSpline().Closed());
    EXPECT_THAT(single->EvaluatePosition(0.5f), VectorNear({2, 0, 0}, kTolerance));

    engine::SceneObject& child = root->GetTransform().GetChild(0)->Owner();
    const auto* many = child.GetComponent<SplineContainer>();
    ASSERT_EQ(many->SplineCount(), 2u);
    EXPECT_THAT(many->EvaluatePosition(1.0f, 0), VectorNear({0, 3, 0}, kTolerance));
    const Spline& loop = many->GetSpline(1);
    EXPECT_TRUE(loop.Closed());
    ASSERT_EQ(loop.Knots().size(), 3u);
    EXPECT_TRUE(loop.Knots()[0].IsSmoothed());
    EXPECT_EQ(loop.Knots()[1].tangentOut, Vector3(0, 1, 0));
    // A handle that the text leaves out stays empty; it is not filled in by mirroring the one that
    // was given.
    EXPECT_FALSE(loop.Knots()[1].tangentIn.has_value());
    EXPECT_EQ(loop.Knots()[2].tangentIn, Vector3(0.5f, 0, 0));

    // The clone is made from the live object, not from the text, so closed flags and empty handles
    // must come through the copy of each component. The child is checked because it holds the
    // richer data.
    engine::SceneObject* clone = engine::Instantiate(*root);
    ASSERT_NE(clone, nullptr);
    const auto* clonedMany =
        clone->GetTransform().GetChild(0)->Owner().GetComponent<SplineContainer>();
    ASSERT_EQ(clonedMany->SplineCount(), 2u);
    const Spline& clonedLoop = clonedMany->GetSpline(1);
    EXPECT_TRUE(clonedLoop.Closed());
    ASSERT_EQ(clonedLoop.Knots().size(), 3u);
    EXPECT_EQ(clonedLoop.Knots()[1].tangentOut, Vector3(0, 1, 0));
    EXPECT_FALSE(clonedLoop.Knots()[1].tangentIn.has_value());
    EXPECT_EQ(clonedLoop.Knots()[2].tangentOut, Vector3(-1, 0, 0));
    // Comparing a point between knots also covers the smoothed handles, which the knot checks do
    // not look at.
    EXPECT_THAT(clonedLoop.EvaluatePosition(0.4f),
                VectorNear(loop.EvaluatePosition(0.4f), kTolerance));
    EXPECT_EQ(clone->GetComponent<SplineContainer>()->SplineCount(), 1u);
}

TEST_F(SplineContainerInWorld, RejectsBrokenFiles) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"both forms", R"({ "type": "SplineContainer", "knots": [[0, 0, 0]], "splines": [] })"},
        {"knot of two numbers", R"({ "type": "SplineContainer", "knots": [[0, 0]] })"},
        {"knot object without position",
         R"({ "type": "SplineContainer", "knots": [{ "tangentIn": [0, 0, 0] }] })"},
    };
    for (const auto& [name, component] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each case starts the count at zero, so every broken text must produce
        // exactly one error of its own.
        engine::LogCapture capture;
        const std::string text =
            std::string(R"({ "objects": [ { "id": 1, "name": "Bad", "components": [ )") +
            component + " ] } ] }";
        // A bad component rejects the whole object instead of leaving one without its spline.
        EXPECT_EQ(InstantiateText(text.c_str()), nullptr);
        EXPECT_EQ(capture.ErrorCount(), 1);
    }
}

}  // namespace
