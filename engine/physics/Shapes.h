#pragma once

#include <array>
#include <variant>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

// The solid shapes the colliders become in world space. All are closed sets: surfaces that
// only touch count as overlapping.

struct Sphere {
    Vector3 center{0.0f};
    float radius = 0.0f;
};

// Every point within `radius` of the segment from `a` to `b`.
struct Capsule {
    Vector3 a{0.0f};
    Vector3 b{0.0f};
    float radius = 0.0f;
};

// A box turned by `rotation`; `axes` are its unit local X, Y and Z in world space.
struct OrientedBox {
    Vector3 center{0.0f};
    std::array<Vector3, 3> axes{kRight, kUp, kForward};
    Vector3 halfExtents{0.0f};

    static OrientedBox FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    // A world point in the box's own frame (origin at its centre).
    Vector3 ToLocal(Vector3 worldPoint) const;
};

using WorldShape = std::variant<Sphere, Capsule, OrientedBox>;

Bounds BoundsOf(const Sphere& sphere);
Bounds BoundsOf(const Capsule& capsule);
Bounds BoundsOf(const OrientedBox& box);
Bounds BoundsOf(const WorldShape& shape);

}  // namespace engine
