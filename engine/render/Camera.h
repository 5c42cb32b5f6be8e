#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// A view into the world from its object's placement, looking along the object's +Z with +Y up.
// Headless it draws nothing; it holds what a renderer needs and projects points for the UI.
//
// View space is the camera object's local frame without scale (+X right, +Y up, +Z forward).
// The projection maps view space to clip space with w = view depth, so points in front of the
// camera have w > 0; normalised coordinates run from -1 to 1 on each axis.
//
// File fields: "nearClipPlane" (default 0.3), "farClipPlane" (default 1000), "fieldOfView"
// (vertical, degrees, default 60), "clearColor" (default [0.19, 0.3, 0.47, 1]).
class Camera final : public Behaviour {
    ORV_COMPONENT(Camera)

  public:
    Camera() = default;

    // The component (engine/cameras, a folder above this one) that steers a camera's object;
    // the renderer draws through a camera it steers. Known here by name only.
    static constexpr std::string_view kBrainTypeName = "CameraBrain";

    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    // Width over height. Unless set, it follows the screen the camera projects onto.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    bool HasExplicitAspect() const { return aspect_.has_value(); }

    // The projection in use: the one set in one step, or the perspective made from the clip
    // planes, the field of view and the aspect (Aspect() for the screen).
    Matrix4 ProjectionMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    // The projection onto a screen of that pixel size: the explicit aspect, else the screen's.
    Matrix4 ProjectionMatrixFor(Vector2 screenSize) const;
    // Replaces the perspective by a matrix of the caller's until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4& projection) { customProjection_ = projection; }
    void ResetProjectionMatrix() { customProjection_.reset(); }
    bool HasCustomProjection() const { return customProjection_.has_value(); }

    // World space to the camera's view space (its placement, without scale).
    Matrix4 WorldToCameraMatrix() const;

    // A world point on a screen of the given pixel size: x and y in pixels from the bottom-left
    // corner, z the point's depth along the camera's forward axis in world units (negative
    // behind the camera). Without an explicit aspect the screen's proportions are used. A point
    // in the camera's own plane (clip w of 0) lands on the screen's centre.
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    // The same on the current screen (Screen::Size()).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The ray in world space through a screen point (pixels from the bottom-left), from the
    // near plane away from the camera: the points that WorldToScreenPoint puts on that pixel
    // in front of the camera. Its direction has unit length.
    Ray ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    // The first camera on an object that is active with all its parents, scene by scene in
    // load order and object by object in scene order; null when there is none. Objects of a
    // scene still being brought to life count by their flags.
    static Camera* FindFirstActive();

    void Fields(FieldVisitor& visitor) override;

  private:
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float fieldOfView_ = 60.0f;
    Color clearColor_{0.19f, 0.3f, 0.47f, 1.0f};
    std::optional<float> aspect_;
    std::optional<Matrix4> customProjection_;
};

}  // namespace engine
