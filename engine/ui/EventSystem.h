#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PointerPress.h"

namespace engine {

class PointerHandler;

// Routes the pointer to the UI. The first live event system is the current one; a component
// that needs one when none is current calls EnsureCurrent(), which makes it at run time.
//
// Each press goes to the nearest handler under the pointer (UiRaycast tells how a press hits,
// PointerHandler which hooks it gets). One pointer is followed at a time: a down while a press
// is held, and the moves and ups of other pointers, are ignored.
//
// The host's pointer reaches it through the PointerInputModule on its object, which reads what
// the host queued and hands it over in order with Process; the event system itself only routes.
// Screen points are pixels from the bottom-left corner, y up.
class EventSystem final : public Behaviour {
    ORV_COMPONENT(EventSystem)

  public:
    // What EnsureCurrent names the object it makes.
    static constexpr std::string_view kObjectName = "EventSystem";

    ~EventSystem() override;

    static EventSystem* Current();
    // The current event system, made with its pointer input module on a new object
    // kObjectName of the active scene when there is none; null only when no scene is loaded.
    static EventSystem* EnsureCurrent();

    // One step of a device pointer, routed at once: a down starts a press when none is held,
    // and moves and ups of the pointer being followed carry it on. The up gives the handler
    // clicked, empty when none was.
    Ref<PointerHandler> Process(const PointerInput& input);

    // The pointer's last position (the host's, or the last simulated one's).
    Vector2 PointerPosition() const;

    // The top-most object hit at the point, or null.
    SceneObject* RaycastTop(Vector2 screenPoint) const;
    // Every object hit at the point, top-most first (what a press would consider, in order).
    std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) const;
    // The handler a press at the point goes to (interactable or not), or null.
    PointerHandler* HandlerAt(Vector2 screenPoint) const;

    // What the press being followed holds down and drags; null when nothing.
    PointerHandler* Pressed() const { return press_.Pressed(); }
    PointerHandler* Dragged() const { return press_.Dragged(); }

    // A press and release at the point, apart from any press being followed: moves the pointer
    // there and clicks the handler hit when it is interactable. Gives the handler clicked,
    // empty when none was.
    Ref<PointerHandler> SimulateClick(Vector2 screenPoint);
    // The steps of a press by the mouse pointer, taken at once as host input would be; the up
    // gives the handler clicked, empty when none was.
    void SimulatePointerDown(Vector2 screenPoint);
    void SimulatePointerMove(Vector2 screenPoint);
    Ref<PointerHandler> SimulatePointerUp(Vector2 screenPoint);
    // Clicks the handler directly (no hit test), moving the pointer to its centre on the
    // screen; false when it is not interactable.
    bool Click(PointerHandler& handler);

    static void ResetRegistry();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Unregister();
    Ref<PointerHandler> Simulate(PointerPhase phase, Vector2 screenPoint);

    PointerPress press_;
};

}  // namespace engine
