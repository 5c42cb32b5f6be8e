/*
 * Checks the overlap tests between spheres, oriented boxes and capsules, where touching counts as
 * overlapping. A table of hand-worked placements runs each pair in both argument orders. The
 * random tests then compare the distance functions with dense sampling, and the box-box test with
 * a second method built on segment-to-box distance. That method relies on
 * SquaredDistanceSegmentBox, which has a sampling test of its own, so when both fail, look at the
 * distance first. The distances in the random tests are squared, tolerances included.
 */
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Overlap.h"

namespace {

using engine::AngleAxis;
using engine::Capsule;
using engine::OrientedBox;
using engine::Overlaps;
using engine::Quaternion;
using engine::Sphere;
using engine::Vector3;
using engine::WorldShape;

const Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The half argument holds half edge lengths. FromRotation takes the rotation before them, the
// reverse of the order here.
OrientedBox Box(Vector3 center, Vector3 half, Quaternion rotation = kNoTurn) {
    return OrientedBox::FromRotation(center, rotation, half);
}

Quaternion Yaw(float degrees) {
    return AngleAxis(degrees, {0.0f, 1.0f, 0.0f});
}

struct OverlapCase {
    std::string name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapesOverlap : public ::testing::TestWithParam<OverlapCase> {};

// The two sides can hold different shape types, so swapping them checks that the answer does not
// depend on which type comes first.
TEST_P(ShapesOverlap, BothWaysRound) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps);
}

const float kRoot2 = std::sqrt(2.0f);

// A radius of 0.6 reaches the turned edge and 0.55 does not, as 2 - 1.414 = 0.586 is left to
// cover. The centres in TurnedBoxesFaceToFace are 1.45 * 1.414 = 2.05 apart, more than the two
// half widths of 1. The capsules in CapsulesEndToEndApart lie on one line, so the distance has to
// stop at the segment ends: 2 against radii adding up to 0.6. PointCapsules have no length and
// must act as spheres.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapesOverlap,
    ::testing::Values(
        // sphere - sphere
        OverlapCase{"SpheresApart", Sphere{{0, 0, 0}, 1}, Sphere{{3, 0, 0}, 1}, false},
        OverlapCase{"SpheresTouching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        OverlapCase{"SpheresJustApart", Sphere{{0, 0, 0}, 1}, Sphere{{2.001f, 0, 0}, 1}, false},
        OverlapCase{"SphereInsideSphere", Sphere{{0, 0, 0}, 5}, Sphere{{1, 1, 1}, 0.1f}, true},
        // sphere - box
        OverlapCase{"SphereTouchingFace", Sphere{{2, 0, 0}, 1}, Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"SphereOffFace", Sphere{{2.01f, 0, 0}, 1}, Box({0, 0, 0}, {1, 1, 1}), false},
        // Inside the bounds of the corner but beyond its reach: 0.707 from the corner.
        OverlapCase{"SphereShortOfCorner", Sphere{{1.5f, 1.5f, 0}, 0.7f}, Box({0, 0, 0}, {1, 1, 1}),
                    false},
        OverlapCase{"SphereReachingCorner", Sphere{{1.5f, 1.5f, 0}, 0.71f},
                    Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"SphereInsideBox", Sphere{{0.2f, 0, 0}, 0.1f}, Box({0, 0, 0}, {1, 1, 1}), true},
        // A box turned 45° reaches √2 along X with its edge.
        OverlapCase{"SphereReachingTurnedEdge", Sphere{{2, 0, 0}, 0.6f},
                    Box({0, 0, 0}, {1, 1, 1}, Yaw(45)), true},
        OverlapCase{"SphereShortOfTurnedEdge", Sphere{{2, 0, 0}, 0.55f},
                    Box({0, 0, 0}, {1, 1, 1}, Yaw(45)), false},
        // box - box
        OverlapCase{"BoxesTouchingFaces", Box({0, 0, 0}, {1, 1, 1}), Box({2, 0, 0}, {1, 1, 1}),
                    true},
        OverlapCase{"BoxesGap", Box({0, 0, 0}, {1, 1, 1}), Box({2.01f, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"BoxesTouchingCorners", Box({0, 0, 0}, {1, 1, 1}), Box({2, 2, 2}, {1, 1, 1}),
                    true},
        OverlapCase{"BoxInsideBox", Box({0, 0, 0}, {3, 3, 3}), Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}),
                    true},
        OverlapCase{"TurnedBoxEdgeInFace", Box({0, 0, 0}, {1, 1, 1}),
                    Box({2.3f, 0, 0}, {1, 1, 1}, Yaw(45)), true},
        OverlapCase{"TurnedBoxEdgeShortOfFace", Box({0, 0, 0}, {1, 1, 1}),
                    Box({2.5f, 0, 0}, {1, 1, 1}, Yaw(45)), false},
        // Both turned 45° about Y, side by side along the diagonal: inside each other's
        // bounds, apart along their own faces.
        OverlapCase{"TurnedBoxesFaceToFace", Box({0, 0, 0}, {1, 1, 1}, Yaw(45)),
                    Box({1.45f, 0, 1.45f}, {1, 1, 1}, Yaw(45)), false},
        // Edge to edge: one stands on an edge (45° about Y), the other lies on one (45° about
        // X); only an axis across both edges separates them.
        OverlapCase{"CrossedEdgesApart", Box({0, 0, 0}, {1, 1, 1}, Yaw(45)),
                    Box({0, 0, 2 * kRoot2 + 0.05f}, {1, 1, 1}, AngleAxis(45, {1, 0, 0})), false},
        OverlapCase{"CrossedEdgesTouching", Box({0, 0, 0}, {1, 1, 1}, Yaw(45)),
                    Box({0, 0, 2 * kRoot2 - 0.05f}, {1, 1, 1}, AngleAxis(45, {1, 0, 0})), true},
        // capsule - sphere
        OverlapCase{"CapsuleSideTouchingSphere", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f},
                    Sphere{{1.5f, 0.5f, 0}, 1}, true},
        OverlapCase{"CapsuleCapShortOfSphere", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f},
                    Sphere{{0, 2.6f, 0}, 1}, false},
        OverlapCase{"CapsuleCapReachingSphere", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f},
                    Sphere{{0, 2.4f, 0}, 1}, true},
        // capsule - capsule
        OverlapCase{"ParallelCapsulesTouching", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f},
                    Capsule{{1, -3, 0}, {1, 0, 0}, 0.5f}, true},
        OverlapCase{"ParallelCapsulesApart", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f},
                    Capsule{{1.1f, -3, 0}, {1.1f, 0, 0}, 0.5f}, false},
        OverlapCase{"CrossedCapsules", Capsule{{-5, 0, 0}, {5, 0, 0}, 0.3f},
                    Capsule{{0, 0.5f, -5}, {0, 0.5f, 5}, 0.3f}, true},
        OverlapCase{"CrossedCapsulesApart", Capsule{{-5, 0, 0}, {5, 0, 0}, 0.3f},
                    Capsule{{0, 0.7f, -5}, {0, 0.7f, 5}, 0.3f}, false},
        OverlapCase{"CapsulesEndToEndApart", Capsule{{-5, 0, 0}, {-1, 0, 0}, 0.3f},
                    Capsule{{1, 0, 0}, {5, 0, 0}, 0.3f}, false},
        OverlapCase{"PointCapsules", Capsule{{0, 0, 0}, {0, 0, 0}, 1},
                    Capsule{{2, 0, 0}, {2, 0, 0}, 1}, true},
        // capsule - box
        OverlapCase{"CapsuleThroughBox", Capsule{{-5, 0, 0}, {5, 0, 0}, 0.1f},
                    Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleAlongFace", Capsule{{-5, 1.5f, 0}, {5, 1.5f, 0}, 0.5f},
                    Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleAboveFace", Capsule{{-5, 1.6f, 0}, {5, 1.6f, 0}, 0.5f},
                    Box({0, 0, 0}, {1, 1, 1}), false},
        // Passing a corner diagonally: nearest at the corner, √2·0.5 ≈ 0.707 away.
        OverlapCase{"CapsulePastCorner", Capsule{{2, 0, -5}, {-5, 0, 2}, 0.7f},
                    Box({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"CapsuleGrazingCorner", Capsule{{2, 0, -5}, {-5, 0, 2}, 0.72f},
                    Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleEndShortOfTurnedBox", Capsule{{2, 0, 0}, {5, 0, 0}, 0.55f},
                    Box({0, 0, 0}, {1, 1, 1}, Yaw(45)), false},
        OverlapCase{"CapsuleEndReachingTurnedBox", Capsule{{2, 0, 0}, {5, 0, 0}, 0.6f},
                    Box({0, 0, 0}, {1, 1, 1}, Yaw(45)), true}),
    [](const auto& info) { return info.param.name; });

// Independent references: dense sampling along a segment of an exact point distance.
float SampledSegmentBox(Vector3 a, Vector3 b, const OrientedBox& box) {
    float best = 1e30f;
    // 4001 samples, both ends included. The result cannot lie below the true minimum except by
    // rounding, and the step is small: at most 13.9 / 4000 = 0.0035 for points within 4 of the
    // origin on each axis.
    for (int i = 0; i <= 4000; ++i) {
        const float t = static_cast<float>(i) / 4000.0f;
        best = std::min(best, engine::SquaredDistancePointBox(a + (b - a) * t, box));
    }
    return best;
}

float SampledSegmentSegment(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
    float best = 1e30f;
    for (int i = 0; i <= 4000; ++i) {
        const float t = static_cast<float>(i) / 4000.0f;
        // Sampling one segment is enough, since the distance from each sample to the other segment
        // is exact.
        best = std::min(best, engine::SquaredDistancePointSegment(a0 + (a1 - a0) * t, b0, b1));
    }
    return best;
}

// Two convex solids meet exactly when an edge of one touches the other.
bool BoxesMeetByEdges(const OrientedBox& a, const OrientedBox& b, float slack) {
    // Tests the edges of one box against the solid other. It has to run both ways: a small box
    // wholly inside a big one has all its edges inside, while no edge of the big one touches the
    // small one.
    const auto edgesTouch = [slack](const OrientedBox& from, const OrientedBox& into) {
        for (int axis = 0; axis < 3; ++axis) {
            // The two axes across the edge: axis 1 gives u = 2 and v = 0. The four sign pairs pick
            // the four parallel edges, twelve edges over the three axes.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            for (const float su : {-1.0f, 1.0f}) {
                for (const float sv : {-1.0f, 1.0f}) {
                    const Vector3 middle = from.center + from.axes[u] * (su * from.halfExtents[u]) +
                                           from.axes[v] * (sv * from.halfExtents[v]);
                    const Vector3 reach = from.axes[axis] * from.halfExtents[axis];
                    // Both sides are squared lengths: a slack of 1e-3 allows a gap of about 0.032,
                    // and 0 asks for contact.
                    if (engine::SquaredDistanceSegmentBox(middle - reach, middle + reach, into) <=
                        slack) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    return edgesTouch(a, b) || edgesTouch(b, a);
}

// GoogleTest builds a new fixture for each test, so each one starts from the same seed and its
// shapes do not depend on which tests ran before.
class RandomShapes : public ::testing::Test {
  protected:
    Vector3 Point(float range) {
        std::uniform_real_distribution<float> d(-range, range);
        return {d(rng_), d(rng_), d(rng_)};
    }
    float Between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(rng_);
    }
    Quaternion Turn() {
        // The small Z offset keeps an all-zero draw from being normalised, which would divide by
        // zero.
        return AngleAxis(Between(0, 360), glm::normalize(Point(1) + Vector3(0, 0, 1e-3f)));
    }
    OrientedBox RandomBox(float range) {
        return Box(Point(range), {Between(0.1f, 2), Between(0.1f, 2), Between(0.1f, 2)}, Turn());
    }

    std::mt19937 rng_{20240611};
};

TEST_F(RandomShapes, SegmentToBoxDistanceIsTheSampledMinimum) {
    for (int i = 0; i < 300; ++i) {
        const OrientedBox box = RandomBox(1);
        const Vector3 a = Point(4);
        const Vector3 b = i % 10 == 0 ? a : Point(4);  // some segments are points
        const float exact = engine::SquaredDistanceSegmentBox(a, b, box);
        const float sampled = SampledSegmentBox(a, b, box);
        // The sampled value can only be too high, so the exact one may not exceed it beyond
        // rounding; the looser check below limits the difference the other way.
        EXPECT_LE(exact, sampled + 1e-4f) << i;
        EXPECT_NEAR(exact, sampled, 2e-3f) << i;
    }
}

TEST_F(RandomShapes, SegmentToSegmentDistanceIsTheSampledMinimum) {
    for (int i = 0; i < 300; ++i) {
        const Vector3 a0 = Point(3);
        // Every seventh segment is a point. When i is also a multiple of 5, as at 35, b1 becomes
        // b0 + 0 and both segments are points, so neither has a direction to work with.
        const Vector3 a1 = i % 7 == 0 ? a0 : Point(3);
        const Vector3 b0 = Point(3);
        // Every fifth pair is parallel.
        const Vector3 b1 = i % 5 == 0 ? b0 + (a1 - a0) * Between(-2, 2) : Point(3);
        const float exact = engine::SquaredDistanceSegmentSegment(a0, a1, b0, b1);
        const float sampled = SampledSegmentSegment(a0, a1, b0, b1);
        EXPECT_LE(exact, sampled + 1e-4f) << i;
        EXPECT_NEAR(exact, sampled, 2e-3f) << i;
    }
}

TEST_F(RandomShapes, SeparatingAxisTestAgreesWithEdgeContacts) {
    int meeting = 0;
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
        // One centre stays near the origin while the other ranges up to 3 on each axis, which
        // gives a mix of meeting and separate pairs.
        const OrientedBox a = RandomBox(0.5f);
        const OrientedBox b = RandomBox(3);
        const bool clearlyMeet = BoxesMeetByEdges(a, b, 0.0f);
        const bool nearlyMeet = BoxesMeetByEdges(a, b, 1e-3f);
        // A pair that meets with no slack also meets with slack, so the two answers differ just
        // for small gaps, up to about 0.032.
        if (clearlyMeet != nearlyMeet) {
            continue;  // too close to touching for either test to be sure
        }
        ++checked;
        meeting += clearlyMeet ? 1 : 0;
        EXPECT_EQ(Overlaps(a, b), clearlyMeet) << i;
    }
    // Both outcomes were exercised.
    EXPECT_GT(meeting, 200);
    // Bounds the pairs that are apart: checked minus meeting must be above 200. Skipped pairs
    // count in neither number.
    EXPECT_LT(meeting, checked - 200);
}

}  // namespace
