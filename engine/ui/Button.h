#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace engine {

// A clickable UI rectangle. The pointer reaches it through a graphic on its object or below
// it (a label on the button clicks the button); a button with no graphic on its own object is
// hit through its own rectangle.
//
// A click raises, in this order: the editor-wired listeners of onClick in listed order, the
// listeners code added to onClick in the order added, then the subscribers of
// OnClickAsObservable() in subscription order. Should a listener destroy the button at once
// (an immediate scene unload), what is left is skipped.
class Button final : public Behaviour {
    ORV_COMPONENT(Button)

  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Live, interactable itself and within interactable canvas groups.
    bool IsInteractable() const;

    Observable<Unit> OnClickAsObservable() const { return clicked_.AsObservable(); }
    EventList& OnClick() { return onClick_; }

    // Clicks it when it is interactable; otherwise nothing happens. Callable from event lists
    // as "Click".
    void Click();
    // Clicks it and tells whether it was interactable.
    bool TryClick();

    void Fields(FieldVisitor& visitor) override;

  private:
    void Raise();

    bool interactable_ = true;
    EventList onClick_;
    Subject<Unit> clicked_;
};

}  // namespace engine
