#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;

// Routes the pointer to the UI. The first live event system is the current one; a component
// that needs one when none is current calls EnsureCurrent(), which makes it at run time.
//
// Hit tests look at the live root canvases from the top-most down (see Canvas for the order)
// and, within each, at the raycast targets from the top-most down: objects active in the
// hierarchy with a RectTransform and either a live graphic whose raycastTarget is on, or a live
// button and no graphic at all. A target is hit when the point lies in its rectangle, edges
// included, and every canvas group above it blocks raycasts (a group that does not lets the
// pointer through to what is below). The first hit wins; its click goes to the nearest live
// button on it or above it, and is dropped when that button is not interactable (or there is
// none): a hit never falls through to what lies underneath.
//
// The host's pointer (InputState) clicks when it is pressed and released over the same button;
// the current event system reads it once per frame, so a press and release within one frame
// is not seen. Screen points are pixels from the bottom-left corner, y up.
class EventSystem final : public Behaviour {
    ORV_COMPONENT(EventSystem)

  public:
    ~EventSystem() override;

    static EventSystem* Current();
    // The current event system, made on a new object "EventSystem" of the active scene when
    // there is none; null only when no scene is loaded.
    static EventSystem* EnsureCurrent();

    // The pointer's last position (the host's, or the last simulated click's).
    Vector2 PointerPosition() const;

    // The top-most object hit at the point, or null.
    SceneObject* RaycastTop(Vector2 screenPoint) const;
    // Every object hit at the point, top-most first (what a click would consider, in order).
    std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) const;
    // The button a click at the point goes to (interactable or not), or null.
    Button* ButtonAt(Vector2 screenPoint) const;

    // A press and release at the point: moves the pointer there, hit-tests and clicks the
    // button hit when it is interactable. Gives the button clicked, empty when none was.
    Ref<Button> SimulateClick(Vector2 screenPoint);
    // Clicks the button directly (no hit test), moving the pointer to its centre on the
    // screen; false when it is not interactable.
    bool Click(Button& button);

    static void ResetRegistry();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void Unregister();
    void ReadHostPointer();

    Ref<Button> pressed_;
    bool pointerWasDown_ = false;
};

}  // namespace engine
