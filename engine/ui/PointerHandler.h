#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a pointer hook is told. Screen pixels from the bottom-left, y up.
struct PointerEvent {
    std::int64_t pointerId = 0;
    Vector2 position{0.0f};
    // Since the previous event of the same press (zero for down, up and click).
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
};

enum class PointerHook { Down, Up, Click, DragBegin, DragMove, DragEnd };

// Anything that takes the pointer: buttons, toggles, sliders, link labels, drag areas. The
// event system routes each press to the nearest handler under the pointer (see EventSystem).
//
// The pointer reaches a handler through a graphic on its object or below it (a label on a
// button presses the button); a handler with no graphic on its own object is hit through its
// own rectangle.
//
// A press sends down, then up when it ends, to the handler it pressed; released over that same
// handler, without a drag, it is also a click. Once the pointer has moved past a small
// threshold, the nearest handler that takes drags on or above the hit gets drag begin, a drag
// move for each move, and drag end when the press ends; a press that became a drag is no click.
class PointerHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PointerHandler";

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Live, interactable itself and within interactable canvas groups.
    bool IsInteractable() const;

    // A handler that takes no drags lets them go to the nearest one above that does.
    virtual bool TakesDrags() const { return false; }

    // Runs one hook while the handler is live, as the event system does. A hook's error stays
    // in the handler: it is logged as a lifecycle hook's is, and the pointer goes on.
    void Send(PointerHook hook, const PointerEvent& event);

    void Fields(FieldVisitor& visitor) override;

  protected:
    PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

  private:
    bool interactable_ = true;
};

}  // namespace engine
