#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace OrvFramework::Fw {

// Places its UI element over a 3D object every frame: the object's position (plus _offset) as
// _targetCamera sees it, taken into the parent rectangle's local space through _uiCamera (the
// parent's centre when that finds no point). With _clampScreenEdge the marker stays inside the
// parent rectangle: an object behind the camera shows on the opposite side (the point is
// negated, as the projection mirrors it), and a point outside is clamped to the edge.
//
// While any of the three references is missing or destroyed it does nothing, without a word.
// Its parent and its own object carry RectTransforms; without a parent rectangle it does
// nothing either.
//
// File fields: "_target" (transform), "_targetCamera", "_uiCamera" (cameras), "_offset"
// (world-space vector, default zero), "_clampScreenEdge" (bool, default false).
class Tracking3DPosition final : public engine::Behaviour {
    ORV_COMPONENT(Tracking3DPosition)

  public:
    Tracking3DPosition() = default;

    void SetTrackParams(engine::Transform* target, engine::Camera* targetCamera,
                        engine::Camera* uiCamera);

    // The point clamped into the area shrunk by half of `self`'s size on each axis. Each axis
    // tests its lower bound first, so when `self` is wider (or taller) than the area a value
    // below the lower bound takes it and every other value takes the upper bound.
    static engine::Vector2 ClampToArea(const engine::Rect& area, engine::Vector2 point,
                                       const engine::Rect& self);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnUpdate() override;

  private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Vector3 _offset{0.0f};
    bool _clampScreenEdge = false;
};

}  // namespace OrvFramework::Fw
