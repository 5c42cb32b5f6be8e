#include "engine/splines/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// Samples per segment for the length table. Chords this fine put the arc-length error of a
// typical segment far below a thousandth of its length.
constexpr std::size_t kSamplesPerSegment = 64;

Vector3 Bezier(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1,
               float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * c0 + 3.0f * v * u * u * c1 + u * u * u * p1;
}

Vector3 BezierDerivative(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1,
                         float u) {
    const float v = 1.0f - u;
    return 3.0f * v * v * (c0 - p0) + 6.0f * v * u * (c1 - c0) + 3.0f * u * u * (p1 - c1);
}

}  // namespace

Spline::Spline(std::vector<SplineKnot> knots, bool closed)
    : knots_(std::move(knots)), closed_(closed) {}

Spline Spline::Through(const std::vector<Vector3>& points, bool closed) {
    std::vector<SplineKnot> knots;
    knots.reserve(points.size());
    for (const Vector3& point : points) {
        knots.push_back(SplineKnot{point, std::nullopt, std::nullopt});
    }
    return Spline(std::move(knots), closed);
}

void Spline::SetKnots(std::vector<SplineKnot> knots) {
    knots_ = std::move(knots);
    dirty_ = true;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

std::size_t Spline::SegmentCount() const {
    if (knots_.size() < 2) {
        return 0;
    }
    return closed_ ? knots_.size() : knots_.size() - 1;
}

void Spline::Fields(FieldVisitor& visitor) {
    visitor("knots", knots_);
    visitor("closed", closed_);
    if (visitor.IsReading()) {
        dirty_ = true;
    }
}

// The direction of travel through a smoothed knot is that from its previous neighbour to its
// next one (Catmull-Rom); each handle reaches a third of the way along its own chord, which
// keeps unevenly spaced knots from overshooting. An open end mirrors its one neighbour, so a
// straight two-knot spline is evenly paced.
Spline::Neighbours Spline::NeighboursOf(std::size_t index) const {
    const std::size_t count = knots_.size();
    const Vector3& here = knots_[index].position;
    if (closed_) {
        return {knots_[(index + count - 1) % count].position, knots_[(index + 1) % count].position};
    }
    const Vector3 previous =
        index > 0 ? knots_[index - 1].position : 2.0f * here - knots_[1].position;
    const Vector3 next =
        index + 1 < count ? knots_[index + 1].position : 2.0f * here - knots_[count - 2].position;
    return {previous, next};
}

Vector3 Spline::AutoDirection(const Neighbours& around) {
    const Vector3 across = around.next - around.previous;
    const float length = glm::length(across);
    return length > 1e-6f ? across / length : Vector3(0.0f);
}

Vector3 Spline::OutHandle(std::size_t index) const {
    const SplineKnot& knot = knots_[index];
    if (knot.tangentOut) {
        return *knot.tangentOut;
    }
    if (knot.tangentIn) {
        return -*knot.tangentIn;
    }
    const Neighbours around = NeighboursOf(index);
    return AutoDirection(around) * glm::length(around.next - knot.position) / 3.0f;
}

Vector3 Spline::InHandle(std::size_t index) const {
    const SplineKnot& knot = knots_[index];
    if (knot.tangentIn) {
        return *knot.tangentIn;
    }
    if (knot.tangentOut) {
        return -*knot.tangentOut;
    }
    const Neighbours around = NeighboursOf(index);
    return -AutoDirection(around) * glm::length(knot.position - around.previous) / 3.0f;
}

void Spline::EnsureBuilt() const {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    const std::size_t count = SegmentCount();
    segments_.clear();
    samples_.clear();
    distances_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % knots_.size();
        const Vector3& p0 = knots_[i].position;
        const Vector3& p1 = knots_[j].position;
        segments_.push_back(Segment{p0, p0 + OutHandle(i), p1 + InHandle(j), p1});
    }
    if (count == 0) {
        return;
    }
    samples_.reserve(count * kSamplesPerSegment + 1);
    distances_.reserve(count * kSamplesPerSegment + 1);
    samples_.push_back(segments_.front().p0);
    distances_.push_back(0.0f);
    for (const Segment& s : segments_) {
        for (std::size_t k = 1; k <= kSamplesPerSegment; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(kSamplesPerSegment);
            const Vector3 point = Bezier(s.p0, s.c0, s.c1, s.p1, u);
            distances_.push_back(distances_.back() + glm::length(point - samples_.back()));
            samples_.push_back(point);
        }
    }
}

float Spline::Length() const {
    EnsureBuilt();
    return distances_.empty() ? 0.0f : distances_.back();
}

float Spline::Length(const Matrix4& transform) const {
    EnsureBuilt();
    float length = 0.0f;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const Vector3 a = Vector3(transform * Vector4(samples_[i - 1], 1.0f));
        const Vector3 b = Vector3(transform * Vector4(samples_[i], 1.0f));
        length += glm::length(b - a);
    }
    return length;
}

// From a distance along the curve to a segment and its own parameter: find the table interval
// holding the distance, and interpolate the parameter linearly inside it.
Spline::Location Spline::Locate(float t) const {
    const float clamped = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    const float total = distances_.back();
    const float target = clamped * total;
    const auto upper = std::upper_bound(distances_.begin(), distances_.end(), target);
    std::size_t index =
        upper == distances_.begin() ? 0 : static_cast<std::size_t>(upper - distances_.begin()) - 1;
    index = std::min(index, distances_.size() - 2);
    const float span = distances_[index + 1] - distances_[index];
    const float within =
        span > 0.0f ? std::clamp((target - distances_[index]) / span, 0.0f, 1.0f) : 0.0f;
    const float sample = static_cast<float>(index) + within;
    const auto perSegment = static_cast<float>(kSamplesPerSegment);
    std::size_t segment = static_cast<std::size_t>(sample / perSegment);
    if (segment >= segments_.size()) {
        return Location{segments_.size() - 1, 1.0f};
    }
    return Location{segment, (sample - static_cast<float>(segment) * perSegment) / perSegment};
}

Vector3 Spline::EvaluatePosition(float t) const {
    EnsureBuilt();
    if (segments_.empty()) {
        return knots_.empty() ? Vector3(0.0f) : knots_.front().position;
    }
    const Location at = Locate(t);
    const Segment& s = segments_[at.segment];
    return Bezier(s.p0, s.c0, s.c1, s.p1, at.u);
}

Vector3 Spline::EvaluateDerivative(float t) const {
    EnsureBuilt();
    if (segments_.empty()) {
        return Vector3(0.0f);
    }
    const Location at = Locate(t);
    const Segment& s = segments_[at.segment];
    const Vector3 derivative = BezierDerivative(s.p0, s.c0, s.c1, s.p1, at.u);
    if (glm::length(derivative) > 1e-6f) {
        return derivative;
    }
    // A handle folded onto its knot stops the curve there for an instant; its chord still
    // says which way it goes.
    return s.p1 - s.p0;
}

}  // namespace engine
