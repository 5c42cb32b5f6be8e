/*
 * Feeds pointer steps into one held press and keeps the registry of enabled event systems, whose
 * first entry is the current one. Process is the gate for that press: the simulated down, move and
 * up steps pass through it just as device input does. SimulateClick uses a press of its own
 * instead, and Click sends the hook straight to a handler. The raycast queries forward to
 * UiRaycast and leave the press alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// Holds raw pointers in the order the systems were enabled, so a system must leave the list before
// it is destroyed.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

}  // namespace

// Removing a pointer that is not in the list does nothing, so this also works after OnDisable has
// already run.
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
    SceneObject& object = scene->CreateObject(std::string(kObjectName));
    auto& events = object.AddComponent<EventSystem>();
    object.AddComponent<PointerInputModule>();
    return &events;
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
    // As the host's mapper would publish it, so code that reads the input sees the same pointer.
    InputState::SetPointer(screenPoint, phase != PointerPhase::Up);
    return Process({phase, PointerInput::kMouse, screenPoint});
}

bool EventSystem::Click(PointerHandler& handler) {
    // The last pointer position stands in when the handler has no RectTransform or its rectangle
    // gives no screen area.
    Vector2 centre = InputState::PointerPosition();
    if (const auto* rect = handler.GetComponent<RectTransform>()) {
        if (const auto screen = rect->ScreenRect()) {
            centre = screen->Center();
            InputState::SetPointerPosition(centre);
        }
    }
    // Checked after the pointer has moved, so a refused click still changes the pointer position.
    if (!handler.IsInteractable()) {
        return false;
    }
    handler.Send(PointerHook::Click, PointerEvent{PointerInput::kMouse, centre, {}, centre});
    return true;
}

// Empties the list without touching the systems themselves; one that is still enabled is not
// current again until its next OnEnable.
void EventSystem::ResetRegistry() {
    Registry().clear();
    PointerInputModule::ResetQueue();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
    press_ = PointerPress{};
}

void EventSystem::OnDisable() {
    // Leaves the registry before cancelling, so code run by the cancel no longer gets this system
    // from Current().
    Unregister();
    press_.Cancel();
}

void EventSystem::Unregister() {
    auto& systems = Registry();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

Ref<PointerHandler> EventSystem::Process(const PointerInput& input) {
    if (input.phase == PointerPhase::Down) {
        if (!press_.Active()) {
            press_.Down(input.pointerId, input.position);
        }
        return {};
    }
    // While pointer 1 holds the press, a down from pointer 2 was dropped above, and its later move
    // and up are dropped here because the ids differ.
    if (!press_.Active() || press_.PointerId() != input.pointerId) {
        return {};
    }
    if (input.phase == PointerPhase::Move) {
        press_.Move(input.position);
        return {};
    }
    // Any phase other than Down and Move ends up here and is taken as a release.
    return press_.Up(input.position);
}

}  // namespace engine
