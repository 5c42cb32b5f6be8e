#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What a component's type is to the hit test, found once per type.
enum UiRole : std::uint8_t {
    kRoleKnown = 1,
    kRoleRect = 2,
    kRoleGraphic = 4,
    kRoleHandler = 8,
    kRoleGroup = 16,
};

std::uint8_t RoleOf(Component& component) {
    static std::vector<std::uint8_t> roles;
    const ComponentTypeId type = component.TypeId();
    if (type >= roles.size()) {
        roles.resize(type + 1, 0);
    }
    std::uint8_t& role = roles[type];
    if (role == 0) {
        role = kRoleKnown | (ComponentCast<RectTransform>(component) ? kRoleRect : 0) |
               (ComponentCast<Graphic>(component) ? kRoleGraphic : 0) |
               (ComponentCast<PointerHandler>(component) ? kRoleHandler : 0) |
               (ComponentCast<CanvasGroup>(component) ? kRoleGroup : 0);
    }
    return role;
}

// What one object brings to the hit test, from one pass over its components.
struct ObjectRoles {
    const RectTransform* rect = nullptr;
    // A live graphic with raycastTarget, or a live handler and no graphic at all.
    bool target = false;
    // The enabled canvas groups on the object: all block, and whether one ignores its parents.
    bool groupsBlock = true;
    bool groupsIgnoreParents = false;
};

ObjectRoles RolesOf(const SceneObject& object) {
    ObjectRoles roles;
    bool targetGraphic = false;
    bool hasGraphic = false;
    bool liveHandler = false;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const std::uint8_t role = RoleOf(component);
        if ((role & kRoleRect) != 0 && roles.rect == nullptr) {
            roles.rect = static_cast<const RectTransform*>(&component);
        }
        if ((role & kRoleGraphic) != 0) {
            hasGraphic = true;
            targetGraphic = targetGraphic || (component.IsLive() &&
                                              static_cast<Graphic&>(component).RaycastTarget());
        } else if ((role & kRoleHandler) != 0) {
            liveHandler = liveHandler || component.IsLive();
        }
        if ((role & kRoleGroup) != 0 && component.Enabled()) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            roles.groupsBlock = roles.groupsBlock && group.BlocksRaycasts();
            roles.groupsIgnoreParents = roles.groupsIgnoreParents || group.IgnoreParentGroups();
        }
    }
    roles.target = targetGraphic || (liveHandler && !hasGraphic);
    return roles;
}

bool HasZero(Vector3 v) {
    return v.x == 0.0f || v.y == 0.0f || v.z == 0.0f;
}

// What the walk down a canvas tree knows at an object.
struct Frame {
    // The pointer's ray in the object's local space.
    Ray ray;
    // The object's rectangle in its local space; empty at the origin without one.
    Rect rect;
    // Every canvas group on and above the object blocks raycasts.
    bool blocks = true;
    // A scale of zero on the way down leaves no local space to meet the ray in.
    bool flat = false;
};

Frame EnterChild(const Frame& parent, const Transform& child, const ObjectRoles& roles) {
    const Quaternion toLocal = glm::inverse(child.LocalRotation());
    const Vector3 scale = child.LocalScale();
    Frame frame;
    frame.flat = parent.flat || HasZero(scale);
    frame.ray = Ray{toLocal * (parent.ray.origin - child.LocalPosition()) / scale,
                    toLocal * parent.ray.direction / scale};
    frame.rect = roles.rect != nullptr ? roles.rect->LocalRectWithin(parent.rect) : Rect{};
    frame.blocks = roles.groupsBlock && (roles.groupsIgnoreParents || parent.blocks);
    return frame;
}

bool IsHit(const ObjectRoles& roles, const Frame& frame) {
    if (roles.rect == nullptr || !roles.target || !frame.blocks || frame.flat) {
        return false;
    }
    const auto local = RectTransform::MeetLocalPlane(frame.ray, false);
    return local && RectTransform::InsideEdgesIncluded(frame.rect, *local);
}

// Visits the hits of one tree from the top-most down, carrying the ray, the rectangles and the
// canvas groups down in one walk; stops when visit returns true.
template <class Visit>
bool VisitTreeHits(const SceneObject& object, const ObjectRoles& roles, const Frame& frame,
                   Visit& visit) {
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        const SceneObject& child = children[i]->Owner();
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        const ObjectRoles childRoles = RolesOf(child);
        if (VisitTreeHits(child, childRoles, EnterChild(frame, *children[i], childRoles), visit)) {
            return true;
        }
    }
    return IsHit(roles, frame) && visit(const_cast<SceneObject&>(object));
}

// The root canvas's own frame: the ray goes straight into the canvas along its forward, and
// the canvas's world space is the screen's pixels, so its local space needs no camera.
Frame RootFrame(const Canvas& canvas, Vector2 screenPoint) {
    const SceneObject& object = canvas.Owner();
    const auto* rect = object.GetComponent<RectTransform>();
    Frame frame;
    frame.ray = Ray{canvas.ScreenToRootLocal(screenPoint), kForward};
    frame.rect = rect != nullptr ? rect->LocalRect() : Rect{};
    frame.blocks = CanvasGroup::BlocksRaycastsAt(object);
    frame.flat = HasZero(canvas.GetTransform().LossyScale());
    return frame;
}

std::vector<Canvas*> LaidOutRootsTopFirst() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (canvas->IsLive() && canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::sort(roots.begin(), roots.end(),
              [](const Canvas* a, const Canvas* b) { return Canvas::DrawsAbove(*a, *b); });
    for (Canvas* canvas : roots) {
        canvas->UpdateLayout();
    }
    // A sync may have found writes that a layout group above undoes.
    if (LayoutQueue::HasPending()) {
        LayoutQueue::ResolvePending();
        for (Canvas* canvas : roots) {
            canvas->UpdateLayout();
        }
    }
    return roots;
}

template <class Visit>
void VisitHits(Vector2 screenPoint, Visit visit) {
    for (const Canvas* canvas : LaidOutRootsTopFirst()) {
        const SceneObject& object = canvas->Owner();
        if (object.ActiveInHierarchy() &&
            VisitTreeHits(object, RolesOf(object), RootFrame(*canvas, screenPoint), visit)) {
            return;
        }
    }
}

template <class Accept>
PointerHandler* NearestHandler(const SceneObject& hit, Accept accept) {
    for (const Transform* t = &hit.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            auto* handler = ComponentCast<PointerHandler>(*component);
            if (handler != nullptr && handler->IsLive() && accept(*handler)) {
                return handler;
            }
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* UiRaycast::Top(Vector2 screenPoint) {
    SceneObject* top = nullptr;
    VisitHits(screenPoint, [&top](SceneObject& hit) {
        top = &hit;
        return true;
    });
    return top;
}

std::vector<SceneObject*> UiRaycast::All(Vector2 screenPoint) {
    std::vector<SceneObject*> hits;
    VisitHits(screenPoint, [&hits](SceneObject& hit) {
        hits.push_back(&hit);
        return false;
    });
    return hits;
}

PointerHandler* UiRaycast::HandlerOn(const SceneObject& hit) {
    return NearestHandler(hit, [](const PointerHandler&) { return true; });
}

PointerHandler* UiRaycast::DragHandlerOn(const SceneObject& hit) {
    return NearestHandler(hit, [](const PointerHandler& handler) { return handler.TakesDrags(); });
}

PointerHandler* UiRaycast::HandlerAt(Vector2 screenPoint) {
    const SceneObject* top = Top(screenPoint);
    return top != nullptr ? HandlerOn(*top) : nullptr;
}

}  // namespace engine
