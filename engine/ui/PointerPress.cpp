#include "engine/ui/PointerPress.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

// The hooks of one step, in order, each with the event as it stood when it was added.
class PointerPress::Outbox {
  public:
    void Add(const Ref<PointerHandler>& handler, PointerHook hook, const PointerEvent& event) {
        if (handler.Get() == nullptr) {
            return;
        }
        assert(count_ < items_.size());
        items_[count_++] = {handler, hook, event};
    }

    // Touches nothing but itself, so the press that filled it may be gone by now.
    void Send() const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (PointerHandler* handler = items_[i].handler.Get()) {
                handler->Send(items_[i].hook, items_[i].event);
            }
        }
    }

  private:
    struct Item {
        Ref<PointerHandler> handler;
        PointerHook hook = PointerHook::Down;
        PointerEvent event;
    };

    // A step sends each hook at most once.
    std::array<Item, 6> items_;
    std::size_t count_ = 0;
};

void PointerPress::Down(std::int64_t pointerId, Vector2 screenPoint) {
    *this = PointerPress{};
    active_ = true;
    event_ = PointerEvent{pointerId, screenPoint, Vector2{0.0f}, screenPoint};
    const SceneObject* hit = UiRaycast::Top(screenPoint);
    if (hit == nullptr) {
        return;
    }
    dragged_ = UiRaycast::DragHandlerOn(*hit);
    PointerHandler* handler = UiRaycast::HandlerOn(*hit);
    if (handler == nullptr || !handler->IsInteractable()) {
        return;
    }
    pressed_ = handler;
    Outbox out;
    out.Add(pressed_, PointerHook::Down, event_);
    out.Send();
}

void PointerPress::Move(Vector2 screenPoint) {
    Outbox out;
    MoveTo(screenPoint, out);
    out.Send();
}

Ref<PointerHandler> PointerPress::Up(Vector2 screenPoint) {
    Outbox out;
    if (screenPoint != event_.position) {
        MoveTo(screenPoint, out);
    }
    event_.delta = Vector2{0.0f};
    // What lies under the pointer as it lifts, before any hook can change the UI.
    PointerHandler* pressed = pressed_.Get();
    const bool clicks = !dragging_ && pressed != nullptr && pressed->IsInteractable() &&
                        UiRaycast::HandlerAt(screenPoint) == pressed;
    const Ref<PointerHandler> clicked = clicks ? pressed : nullptr;
    Finish(out);
    out.Add(clicked, PointerHook::Click, event_);
    out.Send();
    return clicked;
}

void PointerPress::Cancel() {
    Outbox out;
    event_.delta = Vector2{0.0f};
    Finish(out);
    out.Send();
}

void PointerPress::MoveTo(Vector2 screenPoint, Outbox& out) {
    event_.delta = screenPoint - event_.position;
    event_.position = screenPoint;
    if (!pastThreshold_ && glm::length(screenPoint - event_.pressPosition) >= kDragThreshold) {
        pastThreshold_ = true;
        BeginDrag(out);
    }
    if (dragging_) {
        out.Add(dragged_, PointerHook::DragMove, event_);
    }
}

void PointerPress::BeginDrag(Outbox& out) {
    const PointerHandler* handler = dragged_.Get();
    if (handler == nullptr || !handler->IsInteractable()) {
        return;
    }
    dragging_ = true;
    // Dragging something else, e.g. the list a button sits in, takes the press off the button.
    if (handler != pressed_.Get()) {
        Release(out);
    }
    out.Add(dragged_, PointerHook::DragBegin, event_);
}

void PointerPress::Release(Outbox& out) {
    out.Add(pressed_, PointerHook::Up, event_);
    pressed_ = nullptr;
}

void PointerPress::EndDrag(Outbox& out) {
    if (dragging_) {
        out.Add(dragged_, PointerHook::DragEnd, event_);
    }
    dragging_ = false;
}

void PointerPress::Finish(Outbox& out) {
    Release(out);
    EndDrag(out);
    active_ = false;
}

}  // namespace engine
