#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

std::vector<PointerInput>& HostQueue() {
    static std::vector<PointerInput> queue;
    return queue;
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

void EventSystem::QueueHostPointer(const PointerInput& input) {
    if (Current() != nullptr) {
        HostQueue().push_back(input);
    }
}

Vector2 EventSystem::PointerPosition() const {
    return InputState::PointerPosition();
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    return UiRaycast::Top(screenPoint);
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UiRaycast::All(screenPoint);
}

PointerHandler* EventSystem::HandlerAt(Vector2 screenPoint) const {
    return UiRaycast::HandlerAt(screenPoint);
}

Ref<PointerHandler> EventSystem::SimulateClick(Vector2 screenPoint) {
    InputState::SetPointerPosition(screenPoint);
    PointerPress click;
    click.Down(PointerInput::kMouse, screenPoint);
    return click.Up(screenPoint);
}

void EventSystem::SimulatePointerDown(Vector2 screenPoint) {
    Simulate(PointerPhase::Down, screenPoint);
}

void EventSystem::SimulatePointerMove(Vector2 screenPoint) {
    Simulate(PointerPhase::Move, screenPoint);
}

Ref<PointerHandler> EventSystem::SimulatePointerUp(Vector2 screenPoint) {
    return Simulate(PointerPhase::Up, screenPoint);
}

Ref<PointerHandler> EventSystem::Simulate(PointerPhase phase, Vector2 screenPoint) {
    InputState::SetPointerPosition(screenPoint);
    return Take({phase, PointerInput::kMouse, screenPoint});
}

bool EventSystem::Click(PointerHandler& handler) {
    Vector2 centre = InputState::PointerPosition();
    if (const auto* rect = handler.GetComponent<RectTransform>()) {
        if (const auto screen = rect->ScreenRect()) {
            centre = {screen->x + screen->width * 0.5f, screen->y + screen->height * 0.5f};
            InputState::SetPointerPosition(centre);
        }
    }
    if (!handler.IsInteractable()) {
        return false;
    }
    handler.Send(PointerHook::Click, PointerEvent{PointerInput::kMouse, centre, {}, centre});
    return true;
}

void EventSystem::ResetRegistry() {
    Registry().clear();
    HostQueue().clear();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
    press_ = PointerPress{};
}

void EventSystem::OnDisable() {
    Unregister();
    press_.Cancel();
}

void EventSystem::Unregister() {
    auto& systems = Registry();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::OnUpdate() {
    if (Current() == this) {
        TakeHostPointer();
    }
}

void EventSystem::TakeHostPointer() {
    const std::vector<PointerInput> inputs = std::exchange(HostQueue(), {});
    const Ref<EventSystem> self(this);
    for (const PointerInput& input : inputs) {
        // A handler may turn the event system off (or unload it) on the way.
        if (self.Get() == nullptr || !IsLive()) {
            return;
        }
        Take(input);
    }
}

Ref<PointerHandler> EventSystem::Take(const PointerInput& input) {
    if (input.phase == PointerPhase::Down) {
        if (!press_.Active()) {
            press_.Down(input.pointerId, input.position);
        }
        return {};
    }
    if (!press_.Active() || press_.PointerId() != input.pointerId) {
        return {};
    }
    if (input.phase == PointerPhase::Move) {
        press_.Move(input.position);
        return {};
    }
    return press_.Up(input.position);
}

}  // namespace engine
