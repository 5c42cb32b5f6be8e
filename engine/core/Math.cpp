#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion AngleAxis(float angleDegrees, Vector3 axis) {
    const float length = glm::length(axis);
    if (length <= 0.0f) {
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(glm::radians(angleDegrees), axis / length);
}

Quaternion EulerToQuaternion(Vector3 e) {
    return AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 QuaternionToEuler(Quaternion rotation) {
    // With M = Ry * Rx * Rz: m12 = -sin x, m02/m22 give y, m10/m11 give z (row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const auto at = [&m](int row, int column) { return m[column][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: roll and yaw share an axis; put it all into yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::length(forward) <= 1e-6f) {
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) <= 1e-6f) {
        // Looking straight along up: any right axis perpendicular to forward will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, glm::normalize(r));
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace engine
