#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerInput.h"

namespace engine {

// The part of an event system that reads the host's pointer: it sits on the event system's
// object and, in its update, hands the downs, moves and ups the host queued since the last
// frame, in order, to that event system, which routes them to the UI. Only the current event
// system's module takes them, so a tap within one frame is still a click.
//
// An event system without a module gets no host pointer; simulated pointer events reach it
// all the same (see EventSystem).
class PointerInputModule final : public Behaviour {
    ORV_COMPONENT(PointerInputModule)

  public:
    // The host's input mapper reports each change of its pointer here as it happens. Dropped
    // while no current event system has a live module, so that nothing piles up.
    static void QueueHostPointer(const PointerInput& input);
    static void ResetQueue();

  protected:
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace engine
