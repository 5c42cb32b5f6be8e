#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IsRaycastTarget(const SceneObject& object) {
    bool hasGraphic = false;
    bool hasLiveHandler = false;
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->IsLive() && graphic->RaycastTarget()) {
                return true;
            }
            hasGraphic = true;
        } else if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get())) {
            hasLiveHandler = hasLiveHandler || handler->IsLive();
        }
    }
    return hasLiveHandler && !hasGraphic;
}

bool IsHit(const SceneObject& object, Vector2 screenPoint) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && IsRaycastTarget(object) && rect->ContainsScreenPoint(screenPoint) &&
           CanvasGroup::BlocksRaycastsAt(object);
}

// Visits the hits of one tree from the top-most down; stops when visit returns true.
template <class Visit>
bool VisitTreeHits(const Transform& transform, Vector2 screenPoint, Visit& visit) {
    const SceneObject& object = transform.Owner();
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    const auto& children = transform.Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (VisitTreeHits(*children[i], screenPoint, visit)) {
            return true;
        }
    }
    return IsHit(object, screenPoint) && visit(const_cast<SceneObject&>(object));
}

template <class Visit>
void VisitHits(Vector2 screenPoint, Visit visit) {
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
        if (VisitTreeHits(canvas->GetTransform(), screenPoint, visit)) {
            return;
        }
    }
}

template <class Accept>
PointerHandler* NearestHandler(const SceneObject& hit, Accept accept) {
    for (const Transform* t = &hit.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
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
