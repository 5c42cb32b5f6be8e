#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/splines/Spline.h"

namespace engine {

// A point on a container's spline, in world space.
struct SplinePoint {
    Vector3 position{0.0f};
    // Unit direction of travel; zero where the path has none (a single knot).
    Vector3 tangent{0.0f};
    // The container's up axis, the up hint for riders that turn along the path.
    Vector3 up{0.0f, 1.0f, 0.0f};
};

// Holds one or more splines in the local space of its object; queries answer in world space,
// so moving, turning or scaling the object carries the paths with it. Arc length is measured
// in local space: with a uniform scale (the usual case, a canvas's scale factor included) the
// pace is even in world space too; a non-uniform scale stretches it along the longer axis.
//
// File fields, one spline in short form:
//   { "type": "SplineContainer", "knots": [[0, 0, 0], [1, 2, 0], [3, 0, 0]], "closed": false }
// or several:
//   { "type": "SplineContainer", "splines": [ { "knots": [...], "closed": true }, ... ] }
// Knots are [x, y, z] or objects with explicit handles (see SplineKnot).
class SplineContainer final : public Behaviour {
    ORV_COMPONENT(SplineContainer)

  public:
    SplineContainer() = default;

    std::size_t SplineCount() const { return splines_.size(); }
    const std::vector<Spline>& Splines() const { return splines_; }
    // Throws std::out_of_range for an index past the end.
    const Spline& GetSpline(std::size_t index = 0) const { return splines_.at(index); }
    Spline& EditSpline(std::size_t index = 0) { return splines_.at(index); }
    void SetSplines(std::vector<Spline> splines) { splines_ = std::move(splines); }
    void AddSpline(Spline spline) { splines_.push_back(std::move(spline)); }

    // World-space queries at normalised arc length t (clamped into [0, 1]). They throw
    // std::out_of_range for a spline index past the end.
    SplinePoint Evaluate(float t, std::size_t spline = 0) const;
    Vector3 EvaluatePosition(float t, std::size_t spline = 0) const;
    Vector3 EvaluateTangent(float t, std::size_t spline = 0) const;
    // World length of the path.
    float Length(std::size_t spline = 0) const;

    void Fields(FieldVisitor& visitor) override;

  private:
    std::vector<Spline> splines_;
};

}  // namespace engine
