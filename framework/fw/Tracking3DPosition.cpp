/*
 * Keeps a UI element over a 3D object by projecting the object's position to the screen and then
 * into the parent rectangle, once per update. SetTrackParams or the file fields supply the
 * references, and OnUpdate reads them afresh each time, so they can be replaced while it runs.
 * ClampToArea holds no state and serves only the edge-clamping branch.
 */
#include "framework/fw/Tracking3DPosition.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace OrvFramework::Fw {
namespace {

// Lower bound first: with low above high, only values below low keep low.
float ClampLowFirst(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

engine::RectTransform* ParentRect(const engine::Transform& transform) {
    const engine::Transform* parent = transform.Parent();
    return parent != nullptr ? parent->Owner().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void Tracking3DPosition::SetTrackParams(engine::Transform* target, engine::Camera* targetCamera,
                                        engine::Camera* uiCamera) {
    _target = target;
    _targetCamera = targetCamera;
    _uiCamera = uiCamera;
}

engine::Vector2 Tracking3DPosition::ClampToArea(const engine::Rect& area, engine::Vector2 point,
                                                const engine::Rect& self) {
    // Half the size is kept free on each side: with an area from -100 to 100 and a width of 40, x
    // is held between -80 and 80.
    const float halfWidth = self.width * 0.5f;
    const float halfHeight = self.height * 0.5f;
    return {ClampLowFirst(point.x, area.XMin() + halfWidth, area.XMax() - halfWidth),
            ClampLowFirst(point.y, area.YMin() + halfHeight, area.YMax() - halfHeight)};
}

void Tracking3DPosition::OnUpdate() {
    const engine::Transform* target = _target.Get();
    const engine::Camera* targetCamera = _targetCamera.Get();
    const engine::Camera* uiCamera = _uiCamera.Get();
    engine::RectTransform* parent = ParentRect(GetTransform());
    if (target == nullptr || targetCamera == nullptr || uiCamera == nullptr || parent == nullptr) {
        return;
    }
    // The offset is added in world space, so it does not turn with the target.
    const engine::Vector3 screen = targetCamera->WorldToScreenPoint(target->Position() + _offset);
    engine::Vector2 local =
        parent->ScreenPointToLocal({screen.x, screen.y}, uiCamera).value_or(engine::Vector2{0.0f});
    if (_clampScreenEdge) {
        // The sign is flipped before the area test, because the flipped point is the one that has
        // to be tested and clamped.
        if (screen.z < 0.0f) {
            local = -local;
        }
        const engine::Rect area = parent->LocalRect();
        if (!area.Contains(local)) {
            const auto* self = GetComponent<engine::RectTransform>();
            local = ClampToArea(area, local, self != nullptr ? self->LocalRect() : engine::Rect{});
        }
    }
    GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

void Tracking3DPosition::Fields(engine::FieldVisitor& v) {
    v("_target", _target);
    v("_targetCamera", _targetCamera);
    v("_uiCamera", _uiCamera);
    v("_offset", _offset);
    v("_clampScreenEdge", _clampScreenEdge);
}

}  // namespace OrvFramework::Fw
