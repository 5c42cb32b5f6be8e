#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space. Closed: a point on a face is contained, and two boxes that
// share only a face, an edge or a corner intersect.
class Bounds {
  public:
    Bounds() = default;
    static Bounds FromCenterExtents(Vector3 center, Vector3 extents);
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Center() const { return (min_ + max_) * 0.5f; }
    // Half the size along each axis.
    Vector3 Extents() const { return (max_ - min_) * 0.5f; }
    Vector3 Size() const { return max_ - min_; }
    Vector3 Min() const { return min_; }
    Vector3 Max() const { return max_; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;

  private:
    Bounds(Vector3 min, Vector3 max) : min_(min), max_(max) {}

    Vector3 min_{0.0f};
    Vector3 max_{0.0f};
};

}  // namespace engine
