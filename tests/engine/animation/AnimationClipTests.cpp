/*
 * Checks how animation clips load from JSON, how they are sampled at a given time, and which
 * malformed clips are refused. The sampling tests load fixture files through the asset system and
 * compare the resulting pose with values worked out by hand. The format tests pass JSON straight
 * to the clip parser and look for a null result with a telling error, while the curve test builds
 * its keys in code.
 */
#include "engine/animation/AnimationClip.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "support/EngineTest.h"

namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Json;
using engine::Vector3;
using ::testing::HasSubstr;

class AnimationClips : public testsupport::EngineTest {
  protected:
    AnimationClips() {
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/animation/fixtures");
    }
};

// The angle between two rotations, in degrees.
float DegreesBetween(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Rounding can lift the result just above 1, where acos gives NaN, hence the min. The
    // dot product holds the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(dot));
}

struct SampleCase {
    float time;
    Vector3 position;
    float yaw;
    Vector3 scale;
    Color color;
};

TEST_F(AnimationClips, SampleHoldsTheEndsAndGoesStraightBetweenKeys) {
    const auto clip = engine::Assets::Load<AnimationClip>("animations/Slide.anim.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f) << "the latest key, without a length";
    EXPECT_EQ(clip->ColorProperty(), "_Tint");

    // Times -1 and 7 lie outside the clip and repeat its first and last pose. In between, values
    // run straight between keys: scale stays 1 until time 1 and reaches 3 at time 2, so 1.5 gives
    // 2.
    const SampleCase cases[] = {
        {-1.0f, {0, 0, 0}, 0.0f, {1, 1, 1}, {1, 0, 0, 0}},
        {0.0f, {0, 0, 0}, 0.0f, {1, 1, 1}, {1, 0, 0, 0}},
        {0.5f, {1, 2, 0}, 45.0f, {1, 1, 1}, {0.75f, 0, 0.25f, 0.25f}},
        {1.0f, {2, 4, 0}, 90.0f, {1, 1, 1}, {0.5f, 0, 0.5f, 0.5f}},
        {1.5f, {2, 2, 0}, 135.0f, {2, 2, 2}, {0.25f, 0, 0.75f, 0.75f}},
        {2.0f, {2, 0, 0}, 180.0f, {3, 3, 3}, {0, 0, 1, 1}},
        {7.0f, {2, 0, 0}, 180.0f, {3, 3, 3}, {0, 0, 1, 1}},
    };
    for (const SampleCase& expected : cases) {
        SCOPED_TRACE(expected.time);
        const engine::AnimationPose pose = clip->Sample(expected.time);
        // Fatal because the lines below dereference these optionals, which is undefined when one
        // is empty.
        ASSERT_TRUE(pose.localPosition && pose.localRotation && pose.localScale && pose.color);
        EXPECT_NEAR(glm::distance(*pose.localPosition, expected.position), 0.0f, 1e-5f);
        // The tolerance is wide because acos is steep near 1: a dot product one float step below 1
        // already reads as about 0.04 degrees.
        EXPECT_NEAR(
            DegreesBetween(*pose.localRotation, engine::EulerToQuaternion({0, expected.yaw, 0})),
            0.0f, 0.05f);
        EXPECT_NEAR(glm::distance(*pose.localScale, expected.scale), 0.0f, 1e-5f);
        EXPECT_NEAR(pose.color->r, expected.color.r, 1e-5f);
        EXPECT_NEAR(pose.color->b, expected.color.b, 1e-5f);
        EXPECT_NEAR(pose.color->a, expected.color.a, 1e-5f);
    }
}

TEST_F(AnimationClips, CurvesTheClipLacksAreLeftOutOfThePose) {
    const auto clip = engine::Assets::Load<AnimationClip>("animations/Spin.anim.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 4.0f);
    EXPECT_EQ(clip->ColorProperty(), AnimationClip::kDefaultColorProperty);
    const engine::AnimationPose pose = clip->Sample(1.0f);
    EXPECT_FALSE(pose.localPosition || pose.localScale || pose.color);
    ASSERT_TRUE(pose.localRotation);
    EXPECT_NEAR(DegreesBetween(*pose.localRotation, engine::EulerToQuaternion({0, 90, 0})), 0.0f,
                0.05f);
    // The angles are interpolated before they become a rotation: 360 * 3 / 4 = 270. Interpolating
    // the end rotations would not turn at all, as 0 and 360 degrees are the same rotation.
    EXPECT_NEAR(
        DegreesBetween(*clip->Sample(3.0f).localRotation, engine::EulerToQuaternion({0, 270, 0})),
        0.0f, 0.05f)
        << "Euler keys 0 to 360 turn the whole way round";
}

TEST(KeyframeCurve, TwoKeysAtOneTimeMakeAStep) {
    // At the shared time the later key wins, so the value jumps from 0 to 5 exactly at 1.0 and
    // does not slide there.
    const engine::KeyframeCurve<Vector3> curve(
        {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0}}, {1.0f, {5, 0, 0}}, {2.0f, {5, 0, 0}}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.999f).x, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f).x, 5.0f);
    // A curve without keys gives a zero value.
    EXPECT_EQ(engine::KeyframeCurve<Vector3>().Evaluate(1.0f), Vector3(0.0f));
}

struct BadClip {
    const char* name;
    const char* json;
    const char* says;
};

class AnimationClipFormat : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimationClipFormat, RejectsTheWholeFile) {
    std::string error;
    // The text of each case is valid JSON, so the refusal comes from FromJson and not from the
    // parser.
    EXPECT_EQ(AnimationClip::FromJson(Json::parse(GetParam().json), error), nullptr);
    EXPECT_THAT(error, HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationClipFormat,
    ::testing::Values(
        BadClip{"NotAnObject", R"([])", "an object of curves"},
        BadClip{"UnknownKey", R"({"positions": []})", "unknown key \"positions\""},
        BadClip{"CurveNotAList", R"({"scale": {}})", "\"scale\": must be a list"},
        BadClip{"KeyWithoutValue", R"({"scale": [{"time": 0}]})", "\"scale\": key 0 must be"},
        BadClip{"NegativeTime", R"({"position": [{"time": -1, "value": [0, 0, 0]}]})",
                "key 0: time must be a finite number not below 0"},
        BadClip{
            "KeysOutOfOrder",
            R"({"position": [{"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]})",
            "key 1 comes before"},
        BadClip{"WrongValue", R"({"color": [{"time": 0, "value": "red"}]})", "\"color\": key 0:"},
        BadClip{"NegativeLength", R"({"length": -2})", "\"length\""},
        BadClip{"EmptyColorProperty", R"({"colorProperty": ""})", "\"colorProperty\""}),
    [](const ::testing::TestParamInfo<BadClip>& info) { return std::string(info.param.name); });

}  // namespace
