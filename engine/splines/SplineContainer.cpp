/*
 * Evaluates splines in local space and maps the results to world space with the object's matrix,
 * fetched anew for each query. Positions go through the whole matrix; derivatives use only its 3x3
 * part, because a direction must not pick up the translation, and are then scaled to unit length.
 * Fields writes one of two forms and reads both, replacing the splines only after the input has
 * been checked.
 */
#include "engine/splines/SplineContainer.h"

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Lengths up to 1e-6 count as no direction, which avoids dividing by nearly zero;
// SplineAnimate::Place tests for that zero before turning.
Vector3 UnitOrZero(Vector3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vector3(0.0f);
}

}  // namespace

SplinePoint SplineContainer::Evaluate(float t, std::size_t spline) const {
    const Spline& path = splines_.at(spline);
    const Transform& transform = GetTransform();
    const Matrix4 toWorld = transform.LocalToWorldMatrix();
    SplinePoint point;
    point.position = Vector3(toWorld * Vector4(path.EvaluatePosition(t), 1.0f));
    point.tangent = UnitOrZero(glm::mat3(toWorld) * path.EvaluateDerivative(t));
    point.up = transform.Up();
    return point;
}

Vector3 SplineContainer::EvaluatePosition(float t, std::size_t spline) const {
    const Spline& path = splines_.at(spline);
    return GetTransform().TransformPoint(path.EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(float t, std::size_t spline) const {
    const Spline& path = splines_.at(spline);
    const Matrix4 toWorld = GetTransform().LocalToWorldMatrix();
    return UnitOrZero(glm::mat3(toWorld) * path.EvaluateDerivative(t));
}

float SplineContainer::Length(std::size_t spline) const {
    return splines_.at(spline).Length(GetTransform().LocalToWorldMatrix());
}

// One spline is written in the short form ("knots", "closed") that people write by hand;
// either form is read.
void SplineContainer::Fields(FieldVisitor& visitor) {
    if (!visitor.IsReading()) {
        if (splines_.size() == 1) {
            std::vector<SplineKnot> knots = splines_.front().Knots();
            bool closed = splines_.front().Closed();
            visitor("knots", knots);
            visitor("closed", closed);
        } else {
            visitor("splines", splines_);
        }
        return;
    }
    // The optionals show which fields were given; when none was, the current splines stay.
    std::optional<std::vector<Spline>> splines;
    std::optional<std::vector<SplineKnot>> knots;
    std::optional<bool> closed;
    visitor("splines", splines);
    visitor("knots", knots);
    visitor("closed", closed);
    if (splines && (knots || closed)) {
        throw FieldError("give either \"knots\" (one spline) or \"splines\", not both");
    }
    if (splines) {
        splines_ = std::move(*splines);
    } else if (knots || closed) {
        // Either field is enough: "closed" alone makes one spline without knots.
        splines_ = {Spline(knots.value_or(std::vector<SplineKnot>{}), closed.value_or(false))};
    }
}

}  // namespace engine
