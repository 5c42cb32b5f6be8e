#pragma once

#include "engine/core/EventList.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A clickable UI rectangle; the pointer reaches it as it reaches any handler. It takes no
// drags: a press that moves about and is released over it still clicks it, unless a handler
// above it took the drag.
//
// A click raises, in this order: the editor-wired listeners of onClick in listed order, the
// listeners code added to onClick in the order added, then the subscribers of
// OnClickAsObservable() in subscription order. Should a listener destroy the button at once
// (an immediate scene unload), what is left is skipped.
class Button final : public PointerHandler {
    ORV_COMPONENT(Button)

  public:
    Observable<Unit> OnClickAsObservable() const { return clicked_.AsObservable(); }
    EventList& OnClick() { return onClick_; }

    // Clicks it when it is interactable; otherwise nothing happens. Callable from event lists
    // as "Click".
    void Click();
    // Clicks it and tells whether it was interactable.
    bool TryClick();

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnPointerClick(const PointerEvent&) override { TryClick(); }

  private:
    void Raise();

    EventList onClick_;
    Subject<Unit> clicked_;
};

}  // namespace engine
