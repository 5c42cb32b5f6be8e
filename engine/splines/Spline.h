#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/splines/SplineKnot.h"

namespace engine {

class FieldVisitor;

// A path through knots, in the local space of its container (see SplineKnot for the curve).
// An open spline of n knots has n - 1 segments; a closed one also runs from the last knot back
// to the first. Fewer than two knots make no segment: the path is the single knot (or the
// origin when there is none).
//
// The normalised parameter t in [0, 1] is measured by arc length, so equal steps of t are
// equal distances along the curve, and the speed of a rider is even. Values outside [0, 1]
// are clamped. The length table is built lazily on the first query after a change.
class Spline {
  public:
    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, bool closed = false);
    // Smoothed knots through the given points.
    static Spline Through(const std::vector<Vector3>& points, bool closed = false);

    const std::vector<SplineKnot>& Knots() const { return knots_; }
    void SetKnots(std::vector<SplineKnot> knots);
    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    std::size_t SegmentCount() const;

    // Arc length in local units.
    float Length() const;
    // Length of the curve mapped through a matrix (e.g. the container's local-to-world).
    float Length(const Matrix4& transform) const;

    // Local position at normalised arc length t.
    Vector3 EvaluatePosition(float t) const;
    // Local derivative of the curve at t (not normalised; zero where the curve has no
    // direction, e.g. a spline of one knot).
    Vector3 EvaluateDerivative(float t) const;

    // Lists "knots" and "closed".
    void Fields(FieldVisitor& visitor);

  private:
    struct Segment {
        Vector3 p0, c0, c1, p1;
    };
    struct Location {
        std::size_t segment;
        float u;
    };

    void EnsureBuilt() const;
    struct Neighbours {
        Vector3 previous, next;
    };
    // Only called with two or more knots.
    Neighbours NeighboursOf(std::size_t index) const;
    static Vector3 AutoDirection(const Neighbours& around);
    Vector3 OutHandle(std::size_t index) const;
    Vector3 InHandle(std::size_t index) const;
    Location Locate(float t) const;

    std::vector<SplineKnot> knots_;
    bool closed_ = false;

    mutable bool dirty_ = true;
    mutable std::vector<Segment> segments_;
    // Points sampled evenly in each segment's parameter, and the curve length up to each.
    mutable std::vector<Vector3> samples_;
    mutable std::vector<float> distances_;
};

}  // namespace engine
