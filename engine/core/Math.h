#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Axes: +X right, +Y up, +Z forward.
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

// An axis-aligned rectangle by its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
};

// Euler angles in degrees, applied as roll about Z, then pitch about X, then yaw about Y
// (all about the fixed world axes): q = yaw(y) * pitch(x) * roll(z).
Quaternion EulerToQuaternion(Vector3 eulerDegrees);
// The inverse of EulerToQuaternion, each angle in [0, 360).
Vector3 QuaternionToEuler(Quaternion rotation);
// Rotation of angleDegrees about axis.
Quaternion AngleAxis(float angleDegrees, Vector3 axis);
// Rotation that turns +Z to forward, and +Y as close to up as possible.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
