#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// A half-line from an origin along a direction (not necessarily of unit length).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

// How far along the ray, in multiples of its direction, it meets the plane through
// `planePoint` with the normal `planeNormal`; nothing when the ray runs parallel to the plane.
// The distance may be negative: the plane lies behind the origin.
std::optional<float> RayPlaneDistance(const Ray& ray, Vector3 planePoint, Vector3 planeNormal);

}  // namespace engine
