#pragma once

#include "engine/physics/Shapes.h"

namespace engine {

// Exact distance queries between points, segments and oriented boxes (squared, in metres²).
float SquaredDistancePointSegment(Vector3 point, Vector3 a, Vector3 b);
float SquaredDistanceSegmentSegment(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1);
// 0 for a point inside the box.
float SquaredDistancePointBox(Vector3 point, const OrientedBox& box);
// 0 when the segment touches or crosses the box.
float SquaredDistanceSegmentBox(Vector3 a, Vector3 b, const OrientedBox& box);

// Whether two solids share at least one point; touching surfaces overlap.
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const Sphere& sphere, const OrientedBox& box);
bool Overlaps(const OrientedBox& a, const OrientedBox& b);
bool Overlaps(const Capsule& capsule, const Sphere& sphere);
bool Overlaps(const Capsule& a, const Capsule& b);
bool Overlaps(const Capsule& capsule, const OrientedBox& box);
inline bool Overlaps(const OrientedBox& box, const Sphere& sphere) {
    return Overlaps(sphere, box);
}
inline bool Overlaps(const Sphere& sphere, const Capsule& capsule) {
    return Overlaps(capsule, sphere);
}
inline bool Overlaps(const OrientedBox& box, const Capsule& capsule) {
    return Overlaps(capsule, box);
}
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
