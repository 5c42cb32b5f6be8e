#include "engine/physics/Overlap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Below this a segment counts as a point, and two segments as parallel.
constexpr float kDegenerate = 1e-12f;
// Added to the rotation terms of the box test, so that nearly parallel edges (whose cross
// product is close to zero) cannot make a separating axis out of rounding noise.
constexpr float kAxisSlack = 1e-6f;

float LengthSquared(Vector3 v) {
    return glm::dot(v, v);
}

// The squared distance to the box along one local axis, as a quadratic in t over an interval
// where the point p0 + t·d stays on the same side of that axis's slab.
struct Quadratic {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;

    void AddSquare(float offset, float slope) {
        a += slope * slope;
        b += 2.0f * offset * slope;
        c += offset * offset;
    }
    float At(float t) const { return (a * t + b) * t + c; }
    float MinimumOn(float from, float to) const {
        if (a > 0.0f) {
            return At(std::clamp(-b / (2.0f * a), from, to));
        }
        return std::min(At(from), At(to));
    }
};

// Points where the segment crosses a face plane of the box, with the ends 0 and 1, sorted.
int SlabCrossings(Vector3 p0, Vector3 d, Vector3 half, float (&out)[8]) {
    int count = 0;
    out[count++] = 0.0f;
    out[count++] = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            continue;
        }
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - p0[axis]) / d[axis];
            if (t > 0.0f && t < 1.0f) {
                out[count++] = t;
            }
        }
    }
    std::sort(out, out + count);
    return count;
}

}  // namespace

float SquaredDistancePointSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSquared = LengthSquared(ab);
    if (lengthSquared <= kDegenerate) {
        return LengthSquared(point - a);
    }
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return LengthSquared(point - (a + ab * t));
}

float SquaredDistanceSegmentSegment(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
    const Vector3 da = a1 - a0;
    const Vector3 db = b1 - b0;
    const Vector3 r = a0 - b0;
    const float aa = LengthSquared(da);
    const float bb = LengthSquared(db);
    if (aa <= kDegenerate) {
        return SquaredDistancePointSegment(a0, b0, b1);
    }
    if (bb <= kDegenerate) {
        return SquaredDistancePointSegment(b0, a0, a1);
    }
    const float ab = glm::dot(da, db);
    const float ar = glm::dot(da, r);
    const float br = glm::dot(db, r);
    const float denominator = aa * bb - ab * ab;
    // Closest point on the line of a to the line of b, kept on the segment; parallel lines take
    // a's start and let the clamping below find the true pair.
    float s = denominator > kDegenerate * aa * bb
                  ? std::clamp((ab * br - ar * bb) / denominator, 0.0f, 1.0f)
                  : 0.0f;
    float t = (ab * s + br) / bb;
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-ar / aa, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((ab - ar) / aa, 0.0f, 1.0f);
    }
    return LengthSquared((a0 + da * s) - (b0 + db * t));
}

float SquaredDistancePointBox(Vector3 point, const OrientedBox& box) {
    const Vector3 local = box.ToLocal(point);
    const Vector3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return LengthSquared(local - nearest);
}

// The squared distance from the moving point p0 + t·d (t in [0, 1]) to the box is convex and
// piecewise quadratic, with pieces that change only where the point crosses a face plane. The
// minimum of each piece is found exactly, so the result is exact up to rounding.
float SquaredDistanceSegmentBox(Vector3 a, Vector3 b, const OrientedBox& box) {
    const Vector3 p0 = box.ToLocal(a);
    const Vector3 d = box.ToLocal(b) - p0;
    const Vector3 half = box.halfExtents;
    float breaks[8];
    const int count = SlabCrossings(p0, d, half, breaks);
    float best = LengthSquared(p0 - glm::clamp(p0, -half, half));
    for (int i = 0; i + 1 < count; ++i) {
        const float from = breaks[i];
        const float to = breaks[i + 1];
        if (to <= from) {
            continue;
        }
        const float middle = 0.5f * (from + to);
        Quadratic distance;
        for (int axis = 0; axis < 3; ++axis) {
            const float coordinate = p0[axis] + middle * d[axis];
            if (coordinate > half[axis]) {
                distance.AddSquare(p0[axis] - half[axis], d[axis]);
            } else if (coordinate < -half[axis]) {
                distance.AddSquare(p0[axis] + half[axis], d[axis]);
            }
        }
        best = std::min(best, distance.MinimumOn(from, to));
    }
    return std::max(best, 0.0f);
}

bool Overlaps(const Sphere& a, const Sphere& b) {
    const float reach = a.radius + b.radius;
    return LengthSquared(a.center - b.center) <= reach * reach;
}

bool Overlaps(const Sphere& sphere, const OrientedBox& box) {
    return SquaredDistancePointBox(sphere.center, box) <= sphere.radius * sphere.radius;
}

// Separating-axis test over the 15 candidate axes: the faces of each box and the cross products
// of their edges.
bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kAxisSlack;
        }
    }
    const Vector3 t = a.ToLocal(b.center);
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
        const float distance = std::abs(t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j]);
        if (distance > ra + eb[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool Overlaps(const Capsule& capsule, const Sphere& sphere) {
    const float reach = capsule.radius + sphere.radius;
    return SquaredDistancePointSegment(sphere.center, capsule.a, capsule.b) <= reach * reach;
}

bool Overlaps(const Capsule& a, const Capsule& b) {
    const float reach = a.radius + b.radius;
    return SquaredDistanceSegmentSegment(a.a, a.b, b.a, b.b) <= reach * reach;
}

bool Overlaps(const Capsule& capsule, const OrientedBox& box) {
    return SquaredDistanceSegmentBox(capsule.a, capsule.b, box) <= capsule.radius * capsule.radius;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    return std::visit([](const auto& x, const auto& y) { return Overlaps(x, y); }, a, b);
}

}  // namespace engine
