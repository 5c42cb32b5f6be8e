#include "engine/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A screen with no pixels along a side (a window being minimised) has no shape; it counts as
// square so that no projection divides by zero.
float AspectOf(Vector2 size) {
    return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

// Pixels to normalised coordinates; a side without pixels maps to its centre.
float ToNormalised(float pixels, float side) {
    return side > 0.0f ? pixels / side * 2.0f - 1.0f : 0.0f;
}

// Worked out from the active flags rather than read from the object's cached state, so that a
// hook running while a scene is being brought to life also finds the cameras of the objects
// whose turn has not come yet.
bool IsActiveInItsHierarchy(const SceneObject& object) {
    if (object.IsDestroying()) {
        return false;
    }
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->Owner().ActiveSelf()) {
            return false;
        }
    }
    return true;
}

}  // namespace

float Camera::Aspect() const {
    return aspect_.value_or(AspectOf(Screen::Size()));
}

Matrix4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Aspect());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (customProjection_) {
        return *customProjection_;
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, nearClipPlane_, farClipPlane_);
}

Matrix4 Camera::ProjectionMatrixFor(Vector2 screenSize) const {
    return ProjectionMatrix(aspect_.value_or(AspectOf(screenSize)));
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4 unrotate = glm::mat4_cast(glm::conjugate(transform.Rotation()));
    return glm::translate(unrotate, -transform.Position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrixFor(screenSize) * view;
    Vector2 ndc{0.0f};
    if (clip.w != 0.0f) {
        ndc = Vector2(clip.x, clip.y) / clip.w;
    }
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (ndc.y + 1.0f) * 0.5f * screenSize.y, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenPoint(world, Screen::Size());
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const {
    const Matrix4 clipToWorld =
        glm::inverse(ProjectionMatrixFor(screenSize) * WorldToCameraMatrix());
    const Vector2 ndc{ToNormalised(screenPoint.x, screenSize.x),
                      ToNormalised(screenPoint.y, screenSize.y)};
    const Vector4 nearPoint = clipToWorld * Vector4(ndc, -1.0f, 1.0f);
    const Vector4 farPoint = clipToWorld * Vector4(ndc, 1.0f, 1.0f);
    const Vector3 from = Vector3(nearPoint) / nearPoint.w;
    const Vector3 to = Vector3(farPoint) / farPoint.w;
    return Ray{from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    return ScreenPointToRay(screenPoint, Screen::Size());
}

Camera* Camera::FindFirstActive() {
    for (Scene* scene : SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object == nullptr || !IsActiveInItsHierarchy(*object)) {
                continue;
            }
            if (auto* camera = object->GetComponent<Camera>()) {
                return camera;
            }
        }
    }
    return nullptr;
}

void Camera::Fields(FieldVisitor& visitor) {
    visitor("nearClipPlane", nearClipPlane_);
    visitor("farClipPlane", farClipPlane_);
    visitor("fieldOfView", fieldOfView_);
    visitor("clearColor", clearColor_);
}

}  // namespace engine
