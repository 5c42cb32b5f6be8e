#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool IsRaycastTarget(const SceneObject& object) {
    bool hasGraphic = false;
    bool hasLiveButton = false;
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->IsLive() && graphic->RaycastTarget()) {
                return true;
            }
            hasGraphic = true;
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
            hasLiveButton = hasLiveButton || button->IsLive();
        }
    }
    return hasLiveButton && !hasGraphic;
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

Button* ButtonOn(const SceneObject& hit) {
    for (const Transform* t = &hit.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            auto* button = dynamic_cast<Button*>(component.get());
            if (button != nullptr && button->IsLive()) {
                return button;
            }
        }
    }
    return nullptr;
}

}  // namespace

EventSystem::~EventSystem() {
    Unregister();
}

EventSystem* EventSystem::Current() {
    const auto& systems = Registry();
    return systems.empty() ? nullptr : systems.front();
}

EventSystem* EventSystem::EnsureCurrent() {
    if (EventSystem* current = Current()) {
        return current;
    }
    Scene* scene = SceneSystem::ActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return &scene->CreateObject("EventSystem").AddComponent<EventSystem>();
}

Vector2 EventSystem::PointerPosition() const {
    return InputState::PointerPosition();
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    SceneObject* top = nullptr;
    VisitHits(screenPoint, [&top](SceneObject& hit) {
        top = &hit;
        return true;
    });
    return top;
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits;
    VisitHits(screenPoint, [&hits](SceneObject& hit) {
        hits.push_back(&hit);
        return false;
    });
    return hits;
}

Button* EventSystem::ButtonAt(Vector2 screenPoint) const {
    const SceneObject* top = RaycastTop(screenPoint);
    return top != nullptr ? ButtonOn(*top) : nullptr;
}

Ref<Button> EventSystem::SimulateClick(Vector2 screenPoint) {
    InputState::SetPointerPosition(screenPoint);
    Button* button = ButtonAt(screenPoint);
    if (button == nullptr) {
        return nullptr;
    }
    const Ref<Button> clicked(button);
    return button->TryClick() ? clicked : Ref<Button>{};
}

bool EventSystem::Click(Button& button) {
    if (const auto* rect = button.GetComponent<RectTransform>()) {
        if (const auto screen = rect->ScreenRect()) {
            InputState::SetPointerPosition(
                {screen->x + screen->width * 0.5f, screen->y + screen->height * 0.5f});
        }
    }
    return button.TryClick();
}

void EventSystem::ResetRegistry() {
    Registry().clear();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
    pointerWasDown_ = InputState::PointerDown();
    pressed_ = nullptr;
}

void EventSystem::OnDisable() {
    Unregister();
}

void EventSystem::Unregister() {
    auto& systems = Registry();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::OnUpdate() {
    if (Current() == this) {
        ReadHostPointer();
    }
}

void EventSystem::ReadHostPointer() {
    const bool down = InputState::PointerDown();
    if (down == pointerWasDown_) {
        return;
    }
    pointerWasDown_ = down;
    Button* under = ButtonAt(InputState::PointerPosition());
    if (down) {
        pressed_ = under;
        return;
    }
    const bool sameButton = under != nullptr && under == pressed_.Get();
    pressed_ = nullptr;
    if (sameButton) {
        under->TryClick();
    }
}

}  // namespace engine
