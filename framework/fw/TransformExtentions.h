#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace OrvFramework::Fw {

// Operations on a transform: single-component setters, additive changes, moves, interpolation,
// clamping, a planar look-at, resets and child helpers; and one on a UI rectangle.
//
// World values are relative to the scene, local ones to the parent; Euler angles are degrees as
// the engine reads them back (each in [0, 360)). A single-component setter reads the property,
// replaces one component and assigns the whole vector once. All arithmetic is in single
// precision. Interpolation clamps t to [0, 1] (or uses smoothstep of the clamped t), so it never
// overshoots. Clamping tests the lower bound first: with min > max every value below min becomes
// min and every other value becomes max.
//
// A null transform (or target, min or max transform) fails with NullReferenceError before
// anything changes; a null relativeTo of Translate means the world axes. No state; nothing is
// caught. Main thread only.
class TransformExtentions {
  public:
    TransformExtentions() = delete;

    // Put between names by GetHierarchyPath.
    static constexpr std::string_view kHierarchySeparator = "/";

    // ---- Setters and moves ----
    static void SetPosition(engine::Transform* transform, float x, float y, float z);
    static void SetPosition(engine::Transform* transform, float x, float y);  // z kept
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);

    static void SetLocalPosition(engine::Transform* transform, float x, float y, float z);
    static void SetLocalPosition(engine::Transform* transform, float x, float y);  // z kept
    static void SetLocalPositionX(engine::Transform* transform, float x);
    static void SetLocalPositionY(engine::Transform* transform, float y);
    static void SetLocalPositionZ(engine::Transform* transform, float z);

    static void SetLocalScale(engine::Transform* transform, float x, float y, float z);
    static void SetLocalScaleX(engine::Transform* transform, float x);
    static void SetLocalScaleY(engine::Transform* transform, float y);
    static void SetLocalScaleZ(engine::Transform* transform, float z);

    static void AddLocalScale(engine::Transform* transform, float x, float y, float z);
    static void AddLocalScaleX(engine::Transform* transform, float x);
    static void AddLocalScaleY(engine::Transform* transform, float y);
    static void AddLocalScaleZ(engine::Transform* transform, float z);

    static void SetEulerAngles(engine::Transform* transform, float x, float y, float z);
    static void SetEulerAngleX(engine::Transform* transform, float x);
    static void SetEulerAngleY(engine::Transform* transform, float y);
    static void SetEulerAngleZ(engine::Transform* transform, float z);

    static void AddEulerAngles(engine::Transform* transform, float x, float y, float z);
    static void AddEulerAngleX(engine::Transform* transform, float x);
    static void AddEulerAngleY(engine::Transform* transform, float y);
    static void AddEulerAngleZ(engine::Transform* transform, float z);

    static void SetLocalEulerAngles(engine::Transform* transform, float x, float y, float z);
    static void SetLocalEulerAngleX(engine::Transform* transform, float x);
    static void SetLocalEulerAngleY(engine::Transform* transform, float y);
    static void SetLocalEulerAngleZ(engine::Transform* transform, float z);

    static void AddLocalEulerAngles(engine::Transform* transform, float x, float y, float z);
    static void AddLocalEulerAngleX(engine::Transform* transform, float x);
    static void AddLocalEulerAngleY(engine::Transform* transform, float y);
    static void AddLocalEulerAngleZ(engine::Transform* transform, float z);

    // Along the transform's own axes.
    static void Translate(engine::Transform* transform, float x, float y, float z);
    static void TranslateX(engine::Transform* transform, float x);
    static void TranslateY(engine::Transform* transform, float y);
    static void TranslateZ(engine::Transform* transform, float z);
    // Along relativeTo's axes, or the world axes when it is null.
    static void Translate(engine::Transform* transform, float x, float y, float z,
                          const engine::Transform* relativeTo);
    static void TranslateX(engine::Transform* transform, float x,
                           const engine::Transform* relativeTo);
    static void TranslateY(engine::Transform* transform, float y,
                           const engine::Transform* relativeTo);
    static void TranslateZ(engine::Transform* transform, float z,
                           const engine::Transform* relativeTo);

    // ---- Interpolation ----
    // LerpPosition(target's world position), LerpRotation(its world rotation), then
    // LerpScale(its local scale).
    static void LerpTo(engine::Transform* transform, const engine::Transform* target, float t);
    static void LerpPosition(engine::Transform* transform, engine::Vector3 target, float t);
    static void LerpPosition(engine::Transform* transform, engine::Vector2 target, float t);
    // Normalised linear interpolation of the world rotation, the shorter way round.
    static void LerpRotation(engine::Transform* transform, engine::Quaternion target, float t);
    static void LerpRotation(engine::Transform* transform, engine::Vector3 targetEulerAngles,
                             float t);
    static void LerpScale(engine::Transform* transform, engine::Vector3 target, float t);
    static void LerpPositionX(engine::Transform* transform, float target, float t);
    static void LerpPositionY(engine::Transform* transform, float target, float t);
    static void LerpPositionZ(engine::Transform* transform, float target, float t);
    // The shortest way round: from 350 toward 10 by 0.5 gives 360.
    static void LerpEulerAngleX(engine::Transform* transform, float target, float t);
    static void LerpEulerAngleY(engine::Transform* transform, float target, float t);
    static void LerpEulerAngleZ(engine::Transform* transform, float target, float t);
    static void LerpScaleX(engine::Transform* transform, float target, float t);
    static void LerpScaleY(engine::Transform* transform, float target, float t);
    static void LerpScaleZ(engine::Transform* transform, float target, float t);

    // With s = smoothstep(t): value := target * s + current * (1 - s); angles are not wrapped.
    // SmoothPosition(target's world position), SmoothEulerAngles(its world Euler angles), then
    // SmoothScale(its local scale).
    static void SmoothTo(engine::Transform* transform, const engine::Transform* target, float t);
    static void SmoothPosition(engine::Transform* transform, engine::Vector3 target, float t);
    static void SmoothPosition(engine::Transform* transform, engine::Vector2 target, float t);
    static void SmoothEulerAngles(engine::Transform* transform, engine::Vector3 target, float t);
    static void SmoothScale(engine::Transform* transform, engine::Vector3 target, float t);
    static void SmoothScale(engine::Transform* transform, engine::Vector2 target, float t);
    static void SmoothPositionX(engine::Transform* transform, float target, float t);
    static void SmoothPositionY(engine::Transform* transform, float target, float t);
    static void SmoothPositionZ(engine::Transform* transform, float target, float t);
    static void SmoothEulerAngleX(engine::Transform* transform, float target, float t);
    static void SmoothEulerAngleY(engine::Transform* transform, float target, float t);
    static void SmoothEulerAngleZ(engine::Transform* transform, float target, float t);
    static void SmoothScaleX(engine::Transform* transform, float target, float t);
    static void SmoothScaleY(engine::Transform* transform, float target, float t);
    static void SmoothScaleZ(engine::Transform* transform, float target, float t);

    // ---- Clamping ----
    // ClampPosition(world positions), ClampEulerAngles(world Euler angles), then
    // ClampScale(local scales) of min and max.
    static void Clamp(engine::Transform* transform, const engine::Transform* min,
                      const engine::Transform* max);
    static void ClampPosition(engine::Transform* transform, engine::Vector3 min,
                              engine::Vector3 max);
    static void ClampPosition(engine::Transform* transform, engine::Vector2 min,
                              engine::Vector2 max);
    static void ClampEulerAngles(engine::Transform* transform, engine::Vector3 min,
                                 engine::Vector3 max);
    static void ClampScale(engine::Transform* transform, engine::Vector3 min, engine::Vector3 max);
    static void ClampPositionX(engine::Transform* transform, float min, float max);
    static void ClampPositionY(engine::Transform* transform, float min, float max);
    static void ClampPositionZ(engine::Transform* transform, float min, float max);
    static void ClampEulerAngleX(engine::Transform* transform, float min, float max);
    static void ClampEulerAngleY(engine::Transform* transform, float min, float max);
    static void ClampEulerAngleZ(engine::Transform* transform, float min, float max);
    static void ClampScaleX(engine::Transform* transform, float min, float max);
    static void ClampScaleY(engine::Transform* transform, float min, float max);
    static void ClampScaleZ(engine::Transform* transform, float min, float max);

    // ---- Planar look-at ----
    // World rotation := angle degrees about axis, angle = atan2(ty - py, tx - px) in degrees +
    // offset. The axis defaults to forward (0, 0, 1), the offset to 0; a target transform gives
    // its world x and y.
    static void LookAt2D(engine::Transform* transform, engine::Vector2 target);
    static void LookAt2D(engine::Transform* transform, engine::Vector2 target, float offset);
    static void LookAt2D(engine::Transform* transform, engine::Vector2 target,
                         engine::Vector3 axis);
    static void LookAt2D(engine::Transform* transform, engine::Vector2 target, engine::Vector3 axis,
                         float offset);
    static void LookAt2D(engine::Transform* transform, const engine::Transform* target);
    static void LookAt2D(engine::Transform* transform, const engine::Transform* target,
                         float offset);
    static void LookAt2D(engine::Transform* transform, const engine::Transform* target,
                         engine::Vector3 axis);
    static void LookAt2D(engine::Transform* transform, const engine::Transform* target,
                         engine::Vector3 axis, float offset);

    // ---- Resets and children ----
    // Local position 0, local rotation identity, local scale 1, in that order.
    static void ResetLocal(engine::Transform* transform);
    // World position 0, world rotation identity, then local scale / world scale so that the
    // world scale becomes 1. Nothing that would come out NaN or infinite is written: a world
    // scale component of 0 leaves that component of the local scale as it was, and a parent
    // flattened to 0 along an axis leaves the position as it was; either way one error line.
    static void ResetWorld(engine::Transform* transform);
    // Anchored 3D position 0, anchors (0, 0) to (1, 1), size delta 0: fills the parent.
    static void StretchToParent(engine::RectTransform* rectTransform);
    // A new list of the direct children in child-index order.
    static std::vector<engine::Transform*> GetChildren(engine::Transform* transform);
    // Requests the destruction of each child's object (at the end of the frame).
    static void DestroyChildren(engine::Transform* transform);
    // "Root/Parent/Name": the names from the root down, separated by kHierarchySeparator.
    static std::string GetHierarchyPath(engine::Transform* transform);
};

}  // namespace OrvFramework::Fw
