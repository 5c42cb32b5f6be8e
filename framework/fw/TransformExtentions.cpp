/*
 * Stateless helpers that set, add to, interpolate, clamp, aim and reset transforms, and that walk
 * or clear their children. Each operation passes its transform through Require, which turns a null
 * into a NullReferenceError. Most work follows one path: read the current position, angles or
 * scale, compute a new value with the small maths helpers, and write the whole vector back. The
 * one-axis forms share the component helpers, and the forms that take a target or bounds transform
 * break it into position, rotation and scale calls. Scale is read and written in local space, even
 * where position and rotation are in world space.
 */
#include "framework/fw/TransformExtentions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Used as vector subscripts, as the bounds of the axis loop in ResetWorld and as indexes into its
// "xyz" letters, so they must stay 0, 1, 2 in this order.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
// 180 divided by pi; std::atan2 returns radians while the rotation helpers here work in degrees.
constexpr float kRadiansToDegrees = 57.29578f;

// Returns a reference so that callers can test and use the pointer in one expression. The methods
// that take a second transform call it for both before they change anything, so a null leaves the
// first one untouched.
template <class T>
T& Require(T* object) {
    if (object == nullptr) {
        throw NullReferenceError();
    }
    return *object;
}

// A NaN fails both comparisons and comes back unchanged, so it carries on into whatever is
// computed from t.
float Clamp01(float t) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t > 1.0f) {
        return 1.0f;
    }
    return t;
}

// The curve 3c² - 2c³, flat at both ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, 0.5 gives
// 0.5, and anything from 1 upwards gives exactly 1.
float Smoothstep(float t) {
    const float c = Clamp01(t);
    return c * (3.0f * c) - c * (c * 2.0f * c);
}

// The lower bound is tested first, so with lo > hi everything below lo becomes lo and
// everything else hi.
float ClampBetween(float value, float lo, float hi) {
    if (value < lo) {
        return lo;
    }
    if (value > hi) {
        return hi;
    }
    return value;
}

// Each axis is limited on its own, so the result is the nearest point of a box when each lower
// bound is at or below its upper one.
Vector3 ClampBetween(Vector3 value, Vector3 lo, Vector3 hi) {
    return {ClampBetween(value.x, lo.x, hi.x), ClampBetween(value.y, lo.y, hi.y),
            ClampBetween(value.z, lo.z, hi.z)};
}

// t is limited to 0..1, so the result does not run past either end: from 2 to 10, t = 0.25 gives 4
// and t = 3 gives 10.
float Lerp(float from, float to, float t) {
    return from + Clamp01(t) * (to - from);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

// The target comes first here, the reverse of Lerp, and s is its weight: target 10, current 2 and
// s = 0.25 give 2.5 + 1.5 = 4. s is not limited here; the callers pass the output of Smoothstep,
// which already is.
float Blend(float target, float current, float s) {
    return target * s + current * (1.0f - s);
}

Vector3 Blend(Vector3 target, Vector3 current, float s) {
    return {Blend(target.x, current.x, s), Blend(target.y, current.y, s),
            Blend(target.z, current.z, s)};
}

// Toward the target the shorter way round; exactly opposite angles go the positive way.
float LerpAngle(float current, float target, float t) {
    float d = target - current;
    // Brings the difference into one positive turn: from 350 to 10 it is -340, the floor is -1,
    // and d becomes 20. Halfway the result is 360, as the sum is not wrapped back.
    d = d - 360.0f * std::floor(d / 360.0f);
    // Rounding can push d slightly outside the turn; a tiny negative difference plus 360 rounds to
    // 360, which the next test turns into 0.
    d = std::clamp(d, 0.0f, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350, d is 340 and becomes -20.
    // The strict comparison is what leaves exactly 180 positive.
    if (d > 180.0f) {
        d -= 360.0f;
    }
    return current + d * Clamp01(t);
}

// Normalised linear interpolation, the shorter way round.
Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    const float c = Clamp01(t);
    // q and -q are the same rotation, so a negative dot product means the mix would take the long
    // way; negating one end avoids that.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    // The constructor takes w first, then x, y, z; the identity rotations in the resets below rely
    // on the same order.
    const Quaternion mixed(from.w + (to.w - from.w) * c, from.x + (to.x - from.x) * c,
                           from.y + (to.y - from.y) * c, from.z + (to.z - from.z) * c);
    // A mix of two unit quaternions is in general shorter than one, so it must be scaled back to
    // be a rotation. The turning speed is therefore not quite even over t.
    return glm::normalize(mixed);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// v is taken by value, so the caller's vector keeps its old component.
Vector3 WithComponent(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// The setters take whole vectors, so one axis is changed by reading all three, replacing one and
// writing them back. The local position, scale and angle helpers below do the same in their own
// space.
void SetWorldPositionComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    t.SetPosition(WithComponent(t.Position(), axis, value));
}
void SetLocalPositionComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    t.SetLocalPosition(WithComponent(t.LocalPosition(), axis, value));
}
void SetLocalScaleComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    t.SetLocalScale(WithComponent(t.LocalScale(), axis, value));
}
// Adds to the component and does not multiply: a scale of 2 with a value of 0.5 becomes 2.5.
void AddLocalScaleComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    const Vector3 scale = t.LocalScale();
    t.SetLocalScale(WithComponent(scale, axis, scale[axis] + value));
}
// The other two angles are written back as EulerAngles() reports them, so the result depends on
// that reading and not on angles set earlier by the caller.
void SetEulerComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    t.SetEulerAngles(WithComponent(t.EulerAngles(), axis, value));
}
void AddEulerComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    const Vector3 euler = t.EulerAngles();
    t.SetEulerAngles(WithComponent(euler, axis, euler[axis] + value));
}
void SetLocalEulerComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    t.SetLocalEulerAngles(WithComponent(t.LocalEulerAngles(), axis, value));
}
void AddLocalEulerComponent(Transform* transform, int axis, float value) {
    Transform& t = Require(transform);
    const Vector3 euler = t.LocalEulerAngles();
    t.SetLocalEulerAngles(WithComponent(euler, axis, euler[axis] + value));
}

// A vector that is zero except on one axis, for the one-axis translations.
Vector3 Along(int axis, float value) {
    return WithComponent(Vector3(0.0f), axis, value);
}

}  // namespace

// ---- Setters and moves ----

void TransformExtentions::SetPosition(Transform* transform, float x, float y, float z) {
    Require(transform).SetPosition({x, y, z});
}
// The two-value form keeps the current world z, which 2D layouts use for depth; ClampPosition with
// Vector2 bounds relies on this.
void TransformExtentions::SetPosition(Transform* transform, float x, float y) {
    Transform& t = Require(transform);
    t.SetPosition({x, y, t.Position().z});
}
void TransformExtentions::SetPositionX(Transform* transform, float x) {
    SetWorldPositionComponent(transform, kX, x);
}
void TransformExtentions::SetPositionY(Transform* transform, float y) {
    SetWorldPositionComponent(transform, kY, y);
}
void TransformExtentions::SetPositionZ(Transform* transform, float z) {
    SetWorldPositionComponent(transform, kZ, z);
}

void TransformExtentions::SetLocalPosition(Transform* transform, float x, float y, float z) {
    Require(transform).SetLocalPosition({x, y, z});
}
void TransformExtentions::SetLocalPosition(Transform* transform, float x, float y) {
    Transform& t = Require(transform);
    t.SetLocalPosition({x, y, t.LocalPosition().z});
}
void TransformExtentions::SetLocalPositionX(Transform* transform, float x) {
    SetLocalPositionComponent(transform, kX, x);
}
void TransformExtentions::SetLocalPositionY(Transform* transform, float y) {
    SetLocalPositionComponent(transform, kY, y);
}
void TransformExtentions::SetLocalPositionZ(Transform* transform, float z) {
    SetLocalPositionComponent(transform, kZ, z);
}

void TransformExtentions::SetLocalScale(Transform* transform, float x, float y, float z) {
    Require(transform).SetLocalScale({x, y, z});
}
void TransformExtentions::SetLocalScaleX(Transform* transform, float x) {
    SetLocalScaleComponent(transform, kX, x);
}
void TransformExtentions::SetLocalScaleY(Transform* transform, float y) {
    SetLocalScaleComponent(transform, kY, y);
}
void TransformExtentions::SetLocalScaleZ(Transform* transform, float z) {
    SetLocalScaleComponent(transform, kZ, z);
}

void TransformExtentions::AddLocalScale(Transform* transform, float x, float y, float z) {
    Transform& t = Require(transform);
    t.SetLocalScale(t.LocalScale() + Vector3(x, y, z));
}
void TransformExtentions::AddLocalScaleX(Transform* transform, float x) {
    AddLocalScaleComponent(transform, kX, x);
}
void TransformExtentions::AddLocalScaleY(Transform* transform, float y) {
    AddLocalScaleComponent(transform, kY, y);
}
void TransformExtentions::AddLocalScaleZ(Transform* transform, float z) {
    AddLocalScaleComponent(transform, kZ, z);
}

void TransformExtentions::SetEulerAngles(Transform* transform, float x, float y, float z) {
    Require(transform).SetEulerAngles({x, y, z});
}
void TransformExtentions::SetEulerAngleX(Transform* transform, float x) {
    SetEulerComponent(transform, kX, x);
}
void TransformExtentions::SetEulerAngleY(Transform* transform, float y) {
    SetEulerComponent(transform, kY, y);
}
void TransformExtentions::SetEulerAngleZ(Transform* transform, float z) {
    SetEulerComponent(transform, kZ, z);
}

// Adds angle by angle to the reported Euler angles and does not compose two rotations, so with
// several axes involved it can differ from turning the object about each in turn.
void TransformExtentions::AddEulerAngles(Transform* transform, float x, float y, float z) {
    Transform& t = Require(transform);
    t.SetEulerAngles(t.EulerAngles() + Vector3(x, y, z));
}
void TransformExtentions::AddEulerAngleX(Transform* transform, float x) {
    AddEulerComponent(transform, kX, x);
}
void TransformExtentions::AddEulerAngleY(Transform* transform, float y) {
    AddEulerComponent(transform, kY, y);
}
void TransformExtentions::AddEulerAngleZ(Transform* transform, float z) {
    AddEulerComponent(transform, kZ, z);
}

void TransformExtentions::SetLocalEulerAngles(Transform* transform, float x, float y, float z) {
    Require(transform).SetLocalEulerAngles({x, y, z});
}
void TransformExtentions::SetLocalEulerAngleX(Transform* transform, float x) {
    SetLocalEulerComponent(transform, kX, x);
}
void TransformExtentions::SetLocalEulerAngleY(Transform* transform, float y) {
    SetLocalEulerComponent(transform, kY, y);
}
void TransformExtentions::SetLocalEulerAngleZ(Transform* transform, float z) {
    SetLocalEulerComponent(transform, kZ, z);
}

void TransformExtentions::AddLocalEulerAngles(Transform* transform, float x, float y, float z) {
    Transform& t = Require(transform);
    t.SetLocalEulerAngles(t.LocalEulerAngles() + Vector3(x, y, z));
}
void TransformExtentions::AddLocalEulerAngleX(Transform* transform, float x) {
    AddLocalEulerComponent(transform, kX, x);
}
void TransformExtentions::AddLocalEulerAngleY(Transform* transform, float y) {
    AddLocalEulerComponent(transform, kY, y);
}
void TransformExtentions::AddLocalEulerAngleZ(Transform* transform, float z) {
    AddLocalEulerComponent(transform, kZ, z);
}

// Space::Self makes the move follow the transform's own axes, so the same x moves a turned object
// in another world direction. The overloads with relativeTo take their axes from that argument.
void TransformExtentions::Translate(Transform* transform, float x, float y, float z) {
    Require(transform).Translate({x, y, z}, engine::Space::Self);
}
void TransformExtentions::TranslateX(Transform* transform, float x) {
    Require(transform).Translate(Along(kX, x), engine::Space::Self);
}
void TransformExtentions::TranslateY(Transform* transform, float y) {
    Require(transform).Translate(Along(kY, y), engine::Space::Self);
}
void TransformExtentions::TranslateZ(Transform* transform, float z) {
    Require(transform).Translate(Along(kZ, z), engine::Space::Self);
}
void TransformExtentions::Translate(Transform* transform, float x, float y, float z,
                                    const Transform* relativeTo) {
    Require(transform).Translate(Vector3(x, y, z), relativeTo);
}
void TransformExtentions::TranslateX(Transform* transform, float x, const Transform* relativeTo) {
    Require(transform).Translate(Along(kX, x), relativeTo);
}
void TransformExtentions::TranslateY(Transform* transform, float y, const Transform* relativeTo) {
    Require(transform).Translate(Along(kY, y), relativeTo);
}
void TransformExtentions::TranslateZ(Transform* transform, float z, const Transform* relativeTo) {
    Require(transform).Translate(Along(kZ, z), relativeTo);
}

// ---- Interpolation ----

void TransformExtentions::LerpTo(Transform* transform, const Transform* target, float t) {
    Require(transform);
    const Transform& to = Require(target);
    LerpPosition(transform, to.Position(), t);
    LerpRotation(transform, to.Rotation(), t);
    LerpScale(transform, to.LocalScale(), t);
}
// Starts from the current position and not from a remembered start, so repeated calls close a
// share of what is left: from 0 to 10 with t = 0.5 the steps are 5, 7.5, 8.75.
void TransformExtentions::LerpPosition(Transform* transform, Vector3 target, float t) {
    Transform& self = Require(transform);
    self.SetPosition(Lerp(self.Position(), target, t));
}
void TransformExtentions::LerpPosition(Transform* transform, Vector2 target, float t) {
    Transform& self = Require(transform);
    const Vector3 p = self.Position();
    // The target borrows the current z, so both ends agree on that axis and depth does not move.
    self.SetPosition(Lerp(p, Vector3(target, p.z), t));
}
void TransformExtentions::LerpRotation(Transform* transform, Quaternion target, float t) {
    Transform& self = Require(transform);
    self.SetRotation(Nlerp(self.Rotation(), target, t));
}
// Goes through a quaternion, so it turns the shorter way whatever numbers the angles are written
// with; SmoothEulerAngles blends the numbers themselves.
void TransformExtentions::LerpRotation(Transform* transform, Vector3 targetEulerAngles, float t) {
    LerpRotation(transform, engine::EulerToQuaternion(targetEulerAngles), t);
}
void TransformExtentions::LerpScale(Transform* transform, Vector3 target, float t) {
    Transform& self = Require(transform);
    self.SetLocalScale(Lerp(self.LocalScale(), target, t));
}
// The one-axis forms compute the new value here and hand it to the matching one-axis setter, which
// reads the vector again and keeps the other two components.
void TransformExtentions::LerpPositionX(Transform* transform, float target, float t) {
    SetPositionX(transform, Lerp(Require(transform).Position().x, target, t));
}
void TransformExtentions::LerpPositionY(Transform* transform, float target, float t) {
    SetPositionY(transform, Lerp(Require(transform).Position().y, target, t));
}
void TransformExtentions::LerpPositionZ(Transform* transform, float target, float t) {
    SetPositionZ(transform, Lerp(Require(transform).Position().z, target, t));
}
void TransformExtentions::LerpEulerAngleX(Transform* transform, float target, float t) {
    SetEulerAngleX(transform, LerpAngle(Require(transform).EulerAngles().x, target, t));
}
void TransformExtentions::LerpEulerAngleY(Transform* transform, float target, float t) {
    SetEulerAngleY(transform, LerpAngle(Require(transform).EulerAngles().y, target, t));
}
void TransformExtentions::LerpEulerAngleZ(Transform* transform, float target, float t) {
    SetEulerAngleZ(transform, LerpAngle(Require(transform).EulerAngles().z, target, t));
}
void TransformExtentions::LerpScaleX(Transform* transform, float target, float t) {
    SetLocalScaleX(transform, Lerp(Require(transform).LocalScale().x, target, t));
}
void TransformExtentions::LerpScaleY(Transform* transform, float target, float t) {
    SetLocalScaleY(transform, Lerp(Require(transform).LocalScale().y, target, t));
}
void TransformExtentions::LerpScaleZ(Transform* transform, float target, float t) {
    SetLocalScaleZ(transform, Lerp(Require(transform).LocalScale().z, target, t));
}

// The counterpart of LerpTo with an eased t, and with one difference in method: rotation is
// blended as three Euler angles, not as a quaternion.
void TransformExtentions::SmoothTo(Transform* transform, const Transform* target, float t) {
    Require(transform);
    const Transform& to = Require(target);
    SmoothPosition(transform, to.Position(), t);
    SmoothEulerAngles(transform, to.EulerAngles(), t);
    SmoothScale(transform, to.LocalScale(), t);
}
// Like LerpPosition it starts from the current value on each call, so the ease shapes the size of
// a single step and not a whole movement made of many calls.
void TransformExtentions::SmoothPosition(Transform* transform, Vector3 target, float t) {
    Transform& self = Require(transform);
    self.SetPosition(Blend(target, self.Position(), Smoothstep(t)));
}
void TransformExtentions::SmoothPosition(Transform* transform, Vector2 target, float t) {
    Transform& self = Require(transform);
    const Vector3 p = self.Position();
    self.SetPosition(Blend(Vector3(target, p.z), p, Smoothstep(t)));
}
// The angles are blended as plain numbers with no wrapping, so from 350 to 10 at t = 0.5 the
// result is 180, the long way round. The one-axis angle forms below behave the same.
void TransformExtentions::SmoothEulerAngles(Transform* transform, Vector3 target, float t) {
    const Vector3 blended = Blend(target, Require(transform).EulerAngles(), Smoothstep(t));
    SetEulerAngles(transform, blended.x, blended.y, blended.z);
}
void TransformExtentions::SmoothScale(Transform* transform, Vector3 target, float t) {
    const Vector3 blended = Blend(target, Require(transform).LocalScale(), Smoothstep(t));
    SetLocalScale(transform, blended.x, blended.y, blended.z);
}
void TransformExtentions::SmoothScale(Transform* transform, Vector2 target, float t) {
    const Vector3 current = Require(transform).LocalScale();
    // Current z stands on both sides of the blend, so only the x and y scale change.
    const Vector3 blended = Blend(Vector3(target, current.z), current, Smoothstep(t));
    SetLocalScale(transform, blended.x, blended.y, blended.z);
}
void TransformExtentions::SmoothPositionX(Transform* transform, float target, float t) {
    SetPositionX(transform, Blend(target, Require(transform).Position().x, Smoothstep(t)));
}
void TransformExtentions::SmoothPositionY(Transform* transform, float target, float t) {
    SetPositionY(transform, Blend(target, Require(transform).Position().y, Smoothstep(t)));
}
void TransformExtentions::SmoothPositionZ(Transform* transform, float target, float t) {
    SetPositionZ(transform, Blend(target, Require(transform).Position().z, Smoothstep(t)));
}
void TransformExtentions::SmoothEulerAngleX(Transform* transform, float target, float t) {
    SetEulerAngleX(transform, Blend(target, Require(transform).EulerAngles().x, Smoothstep(t)));
}
void TransformExtentions::SmoothEulerAngleY(Transform* transform, float target, float t) {
    SetEulerAngleY(transform, Blend(target, Require(transform).EulerAngles().y, Smoothstep(t)));
}
void TransformExtentions::SmoothEulerAngleZ(Transform* transform, float target, float t) {
    SetEulerAngleZ(transform, Blend(target, Require(transform).EulerAngles().z, Smoothstep(t)));
}
void TransformExtentions::SmoothScaleX(Transform* transform, float target, float t) {
    SetLocalScaleX(transform, Blend(target, Require(transform).LocalScale().x, Smoothstep(t)));
}
void TransformExtentions::SmoothScaleY(Transform* transform, float target, float t) {
    SetLocalScaleY(transform, Blend(target, Require(transform).LocalScale().y, Smoothstep(t)));
}
void TransformExtentions::SmoothScaleZ(Transform* transform, float target, float t) {
    SetLocalScaleZ(transform, Blend(target, Require(transform).LocalScale().z, Smoothstep(t)));
}

// ---- Clamping ----

void TransformExtentions::Clamp(Transform* transform, const Transform* min, const Transform* max) {
    Require(transform);
    const Transform& lo = Require(min);
    const Transform& hi = Require(max);
    ClampPosition(transform, lo.Position(), hi.Position());
    ClampEulerAngles(transform, lo.EulerAngles(), hi.EulerAngles());
    ClampScale(transform, lo.LocalScale(), hi.LocalScale());
}
// Per axis: the position (5, -3, 2) between (0, 0, 0) and (4, 4, 4) becomes (4, 0, 2).
void TransformExtentions::ClampPosition(Transform* transform, Vector3 min, Vector3 max) {
    const Vector3 clamped = ClampBetween(Require(transform).Position(), min, max);
    SetPosition(transform, clamped.x, clamped.y, clamped.z);
}
void TransformExtentions::ClampPosition(Transform* transform, Vector2 min, Vector2 max) {
    const Vector3 p = Require(transform).Position();
    SetPosition(transform, ClampBetween(p.x, min.x, max.x), ClampBetween(p.y, min.y, max.y));
}
// The bounds are compared with the angles as EulerAngles() reports them, without wrapping: a
// reading of 350 against -10 to 10 becomes 10. Bounds must therefore be given in the same range as
// the reading.
void TransformExtentions::ClampEulerAngles(Transform* transform, Vector3 min, Vector3 max) {
    const Vector3 clamped = ClampBetween(Require(transform).EulerAngles(), min, max);
    SetEulerAngles(transform, clamped.x, clamped.y, clamped.z);
}
void TransformExtentions::ClampScale(Transform* transform, Vector3 min, Vector3 max) {
    const Vector3 clamped = ClampBetween(Require(transform).LocalScale(), min, max);
    SetLocalScale(transform, clamped.x, clamped.y, clamped.z);
}
void TransformExtentions::ClampPositionX(Transform* transform, float min, float max) {
    SetPositionX(transform, ClampBetween(Require(transform).Position().x, min, max));
}
void TransformExtentions::ClampPositionY(Transform* transform, float min, float max) {
    SetPositionY(transform, ClampBetween(Require(transform).Position().y, min, max));
}
void TransformExtentions::ClampPositionZ(Transform* transform, float min, float max) {
    SetPositionZ(transform, ClampBetween(Require(transform).Position().z, min, max));
}
void TransformExtentions::ClampEulerAngleX(Transform* transform, float min, float max) {
    SetEulerAngleX(transform, ClampBetween(Require(transform).EulerAngles().x, min, max));
}
void TransformExtentions::ClampEulerAngleY(Transform* transform, float min, float max) {
    SetEulerAngleY(transform, ClampBetween(Require(transform).EulerAngles().y, min, max));
}
void TransformExtentions::ClampEulerAngleZ(Transform* transform, float min, float max) {
    SetEulerAngleZ(transform, ClampBetween(Require(transform).EulerAngles().z, min, max));
}
void TransformExtentions::ClampScaleX(Transform* transform, float min, float max) {
    SetLocalScaleX(transform, ClampBetween(Require(transform).LocalScale().x, min, max));
}
void TransformExtentions::ClampScaleY(Transform* transform, float min, float max) {
    SetLocalScaleY(transform, ClampBetween(Require(transform).LocalScale().y, min, max));
}
void TransformExtentions::ClampScaleZ(Transform* transform, float min, float max) {
    SetLocalScaleZ(transform, ClampBetween(Require(transform).LocalScale().z, min, max));
}

// ---- Planar look-at ----

void TransformExtentions::LookAt2D(Transform* transform, Vector2 target) {
    LookAt2D(transform, target, engine::kForward, 0.0f);
}
void TransformExtentions::LookAt2D(Transform* transform, Vector2 target, float offset) {
    LookAt2D(transform, target, engine::kForward, offset);
}
void TransformExtentions::LookAt2D(Transform* transform, Vector2 target, Vector3 axis) {
    LookAt2D(transform, target, axis, 0.0f);
}
void TransformExtentions::LookAt2D(Transform* transform, Vector2 target, Vector3 axis,
                                   float offset) {
    Transform& self = Require(transform);
    const Vector3 p = self.Position();
    // The angle runs from the positive x direction: from (1, 1) to (1, 4) atan2(3, 0) is 90
    // degrees. An offset of -90 makes that 0, which suits art drawn pointing up. A target at the
    // same x and y gives 0 plus the offset.
    const float angle = std::atan2(target.y - p.y, target.x - p.x) * kRadiansToDegrees + offset;
    // Replaces the whole world rotation, so an earlier tilt about other axes is lost.
    self.SetRotation(engine::AngleAxis(angle, axis));
}
void TransformExtentions::LookAt2D(Transform* transform, const Transform* target) {
    LookAt2D(transform, target, engine::kForward, 0.0f);
}
void TransformExtentions::LookAt2D(Transform* transform, const Transform* target, float offset) {
    LookAt2D(transform, target, engine::kForward, offset);
}
void TransformExtentions::LookAt2D(Transform* transform, const Transform* target, Vector3 axis) {
    LookAt2D(transform, target, axis, 0.0f);
}
void TransformExtentions::LookAt2D(Transform* transform, const Transform* target, Vector3 axis,
                                   float offset) {
    Require(transform);
    const Vector3 at = Require(target).Position();
    // Only the target's x and y count; its depth is dropped before the angle is worked out.
    LookAt2D(transform, Vector2(at.x, at.y), axis, offset);
}

// ---- Resets and children ----

void TransformExtentions::ResetLocal(Transform* transform) {
    Transform& self = Require(transform);
    self.SetLocalPosition(Vector3(0.0f));
    self.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    self.SetLocalScale(Vector3(1.0f));
}

// Sets the world position to the origin, the world rotation to identity and the world scale
// towards one, under whatever parent there is. Parts that cannot be reached are skipped and
// collected in leftAlone, so one error line can name them all.
void TransformExtentions::ResetWorld(Transform* transform) {
    Transform& self = Require(transform);
    std::string leftAlone;

    // Under a parent that is flat along an axis the world origin has no local position.
    const Transform* parent = self.Parent();
    // Tries the conversion on the very point about to be set, so no infinite or NaN coordinate is
    // written. A transform without a parent needs no conversion.
    if (parent == nullptr || IsFinite(parent->InverseTransformPoint(Vector3(0.0f)))) {
        self.SetPosition(Vector3(0.0f));
    } else {
        leftAlone = "position";
    }
    self.SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    // Read after the rotation is set, because under an unevenly scaled parent the world scale can
    // depend on how the child is turned.
    const Vector3 worldScale = self.LossyScale();
    Vector3 scale = self.LocalScale();
    for (int axis = kX; axis <= kZ; ++axis) {
        // Dividing the local by the world scale cancels what the parents contribute: local 2 under
        // a parent scaled by 3 reads 6 in the world, and 2 / 6 times 3 is 1.
        const float unit = scale[axis] / worldScale[axis];
        // A zero world scale gives infinity, or NaN when the local scale is zero too; either way
        // the axis keeps its old local scale.
        if (std::isfinite(unit)) {
            scale[axis] = unit;
        } else {
            // The separator depends on whether something is already listed, giving for example
            // "position, scale x" or just "scale y".
            leftAlone += (leftAlone.empty() ? "scale " : ", scale ") + std::string(1, "xyz"[axis]);
        }
    }
    self.SetLocalScale(scale);

    // By now whatever could be reset has been; the line only reports. worldScale still holds the
    // values measured before the new scale was written.
    if (!leftAlone.empty()) {
        engine::Log::Error(fmt::format("ResetWorld: the world scale ({}, {}, {}) has a zero "
                                       "component; left as it was: {}",
                                       worldScale.x, worldScale.y, worldScale.z, leftAlone),
                           self.Owner().Name());
    }
}

// With the anchors on the parent's opposite corners, a zero size delta adds nothing to the span
// between them and a zero position leaves no shift, so the rectangle covers its parent.
void TransformExtentions::StretchToParent(engine::RectTransform* rectTransform) {
    engine::RectTransform& rect = Require(rectTransform);
    rect.SetAnchoredPosition3D(Vector3(0.0f));
    rect.SetAnchorMin(Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(Vector2(0.0f, 0.0f));
}

// Returned by value, so the caller holds a list of its own that later changes to the hierarchy do
// not alter; the pointers in it are not owned.
std::vector<Transform*> TransformExtentions::GetChildren(Transform* transform) {
    return Require(transform).Children();
}

void TransformExtentions::DestroyChildren(Transform* transform) {
    // Walks the copy from GetChildren, so the loop stays valid even if destroying a child changes
    // the parent's own list. Only direct children are visited.
    for (Transform* child : GetChildren(transform)) {
        engine::Destroy(&child->Owner());
    }
}

// Starts with the object's own name and puts each ancestor in front, so the root comes first: Icon
// under Row under List gives List, Row, Icon joined by kHierarchySeparator. A root yields just its
// name, with no separator.
std::string TransformExtentions::GetHierarchyPath(Transform* transform) {
    const Transform& self = Require(transform);
    std::string path = self.Owner().Name();
    for (const Transform* ancestor = self.Parent(); ancestor != nullptr;
         ancestor = ancestor->Parent()) {
        path = ancestor->Owner().Name() + std::string(kHierarchySeparator) + path;
    }
    return path;
}

}  // namespace OrvFramework::Fw
