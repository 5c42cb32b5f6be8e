#pragma once

namespace engine {
class Camera;
}  // namespace engine

namespace OrvFramework::Fw {

// Near-plane and projection helpers for a perspective camera, whose field of view is the
// vertical one in degrees. A null camera fails with NullReferenceError before anything changes.
// No state; nothing is caught. Main thread only.
class CameraExtensions {
  public:
    CameraExtensions() = delete;

    // The height of the view frustum at the near clipping plane:
    // (near * tan(fov * 0.017453292 * 0.5)) * 2.
    static float GetNearPlaneHeight(const engine::Camera* camera);
    // Sets the field of view so that the frustum at the near plane has that height, the inverse
    // of GetNearPlaneHeight up to rounding: atan(height * 0.5 * (1 / near)) * 57.29578 * 2.
    // A result that is not finite (a near plane at 0 with a height of 0) is not written; one
    // error line says so.
    static void SetFovFromNearPlaneHeight(engine::Camera* camera, float height);
    // Sets the projection matrix, in one step, to the off-axis perspective frustum of the
    // classic frustum call (right-handed, looking down -z, depth to [-1, 1]), all sixteen
    // entries written. The camera's own clip distances are left alone. A frustum with no finite
    // matrix (right = left, top = bottom or far = near) leaves the projection as it was, with
    // one error line.
    static void SetOffCenterProjection(engine::Camera* camera, float left, float right,
                                       float bottom, float top, float near, float far);
};

}  // namespace OrvFramework::Fw
