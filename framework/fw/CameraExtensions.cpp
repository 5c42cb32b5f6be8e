/*
 * Converts between field of view and near-plane height, and builds off-axis projection matrices.
 * Each method first passes its camera through Require, and the two setters compute their result in
 * full and test it for finiteness before they touch the camera, so a rejected input changes
 * nothing.
 */
#include "framework/fw/CameraExtensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

// A template so that it serves both const and mutable cameras and keeps their constness.
template <class T>
T& Require(T* camera) {
    if (camera == nullptr) {
        throw NullReferenceError();
    }
    return *camera;
}

bool IsFinite(const engine::Matrix4& m) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (!std::isfinite(m[column][row])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

float CameraExtensions::GetNearPlaneHeight(const engine::Camera* camera) {
    const engine::Camera& c = Require(camera);
    // Half the angle spans half the height: near 0.3 and 60 degrees give 0.3 x tan(30) x 2, about
    // 0.346.
    return (c.NearClipPlane() * std::tan(c.FieldOfView() * kDegreesToRadians * 0.5f)) * 2.0f;
}

void CameraExtensions::SetFovFromNearPlaneHeight(engine::Camera* camera, float height) {
    engine::Camera& c = Require(camera);
    // The same numbers backwards: 0.346 x 0.5 / 0.3 is about 0.577, whose arctangent is 30
    // degrees, doubled to 60. Height 0 at near 0 is 0 times infinity, a NaN that the test below
    // catches.
    const float fov =
        std::atan(height * 0.5f * (1.0f / c.NearClipPlane())) * kRadiansToDegrees * 2.0f;
    if (!std::isfinite(fov)) {
        engine::Log::Error(fmt::format("SetFovFromNearPlaneHeight: no field of view gives a "
                                       "height of {} at a near plane of {}; left at {}",
                                       height, c.NearClipPlane(), c.FieldOfView()),
                           c.Owner().Name());
        return;
    }
    c.SetFieldOfView(fov);
}

void CameraExtensions::SetOffCenterProjection(engine::Camera* camera, float left, float right,
                                              float bottom, float top, float near, float far) {
    engine::Camera& c = Require(camera);
    const float l = left;
    const float r = right;
    const float b = bottom;
    const float t = top;
    const float n = near;
    const float f = far;

    // glm is column-major: m[column][row].
    engine::Matrix4 m(0.0f);
    m[0][0] = 2.0f * n / (r - l);
    m[1][0] = 0.0f;
    // Shifts the view sideways: 0 for a symmetric frustum, 0.5 for left -1 and right 3.
    m[2][0] = (l + r) / (r - l);
    m[3][0] = 0.0f;
    m[0][1] = 0.0f;
    m[1][1] = 2.0f * n / (t - b);
    m[2][1] = (b + t) / (t - b);
    m[3][1] = 0.0f;
    m[0][2] = 0.0f;
    m[1][2] = 0.0f;
    // Together with the next depth entry this maps near to -1 and far to 1. For near 1 and far 3
    // the entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m[2][2] = -(n + f) / (f - n);
    m[3][2] = (f * -2.0f * n) / (f - n);
    m[0][3] = 0.0f;
    m[1][3] = 0.0f;
    // Makes clip w equal to -z, the divisor that produces perspective.
    m[2][3] = -1.0f;
    m[3][3] = 0.0f;

    // Equal opposite planes divide by zero above and leave an infinity or NaN in the matrix.
    if (!IsFinite(m)) {
        engine::Log::Error(fmt::format("SetOffCenterProjection: the frustum left {} right {} "
                                       "bottom {} top {} near {} far {} has no finite "
                                       "projection; the projection is left as it was",
                                       l, r, b, t, n, f),
                           c.Owner().Name());
        return;
    }
    c.SetProjectionMatrix(m);
}

}  // namespace OrvFramework::Fw
