#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// One press of the pointer, from down to up: the handler it pressed, and the drag it became.
// See PointerHandler for the hooks each step sends, and UiRaycast for what a press hits.
//
// Each step brings the press up to date before it sends any hook, so a hook sees the press as
// it now is, and may even end whatever holds the press.
class PointerPress {
  public:
    // How far, in screen pixels, the pointer moves from where it was pressed before the press
    // becomes a drag: enough to forgive a shaky tap.
    static constexpr float kDragThreshold = 10.0f;

    bool Active() const { return active_; }
    std::int64_t PointerId() const { return event_.pointerId; }
    // The handler held down, null when none is (any more).
    PointerHandler* Pressed() const { return pressed_.Get(); }
    // The handler being dragged, null when there is no drag.
    PointerHandler* Dragged() const { return dragging_ ? dragged_.Get() : nullptr; }

    // Hit-tests at the point and presses the nearest handler there when it is interactable.
    void Down(std::int64_t pointerId, Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    // Ends the press at the point; gives the handler clicked, empty when none was.
    Ref<PointerHandler> Up(Vector2 screenPoint);
    // Ends the press where the pointer last was, without a click.
    void Cancel();

  private:
    class Outbox;

    void MoveTo(Vector2 screenPoint, Outbox& out);
    void BeginDrag(Outbox& out);
    // The pressed handler lets go: it gets its up and is pressed no more.
    void Release(Outbox& out);
    void EndDrag(Outbox& out);
    // Ends the press, whatever it held.
    void Finish(Outbox& out);

    PointerEvent event_;
    Ref<PointerHandler> pressed_;
    // From the down on: the handler a drag would go to.
    Ref<PointerHandler> dragged_;
    bool active_ = false;
    bool pastThreshold_ = false;
    bool dragging_ = false;
};

}  // namespace engine
