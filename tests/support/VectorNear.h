#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <glm/glm.hpp>

#include "engine/core/Math.h"

namespace glm {

// Failure messages show a vector as (x, y, z) rather than as its bytes.
template <length_t L, class T, qualifier Q>
void PrintTo(const vec<L, T, Q>& v, std::ostream* os) {
    *os << "(";
    for (length_t i = 0; i < L; ++i) {
        *os << (i > 0 ? ", " : "") << v[i];
    }
    *os << ")";
}

}  // namespace glm

namespace testsupport {

// Matches a vector each of whose components lies within `tolerance` of the expected one's.
template <glm::length_t L>
class VectorNearMatcher {
  public:
    using is_gtest_matcher = void;
    using Vector = glm::vec<L, float>;

    VectorNearMatcher(Vector expected, float tolerance)
        : expected_(expected), tolerance_(tolerance) {}

    bool MatchAndExplain(const Vector& actual, std::ostream* os) const {
        const Vector off = glm::abs(actual - expected_);
        if (os != nullptr) {
            *os << "off by ";
            glm::PrintTo(off, os);
        }
        // Written so that a NaN component fails.
        return glm::all(glm::lessThanEqual(off, Vector(tolerance_)));
    }
    void DescribeTo(std::ostream* os) const {
        *os << "is within " << tolerance_ << " of ";
        glm::PrintTo(expected_, os);
    }
    void DescribeNegationTo(std::ostream* os) const {
        *os << "is not within " << tolerance_ << " of ";
        glm::PrintTo(expected_, os);
    }

  private:
    Vector expected_;
    float tolerance_;
};

inline VectorNearMatcher<2> VectorNear(engine::Vector2 expected, float tolerance) {
    return {expected, tolerance};
}
inline VectorNearMatcher<3> VectorNear(engine::Vector3 expected, float tolerance) {
    return {expected, tolerance};
}
inline VectorNearMatcher<4> VectorNear(engine::Vector4 expected, float tolerance) {
    return {expected, tolerance};
}

}  // namespace testsupport
