#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace engine {

// Streams driven by the frame loop.
class FrameStreams {
  public:
    // One item per frame, sent after the components' per-frame update.
    static Observable<Unit> EveryUpdate();

    // Called by the frame loop once per frame, after the components' per-frame update.
    static void FireUpdate();

    // Ends every subscription to the frame streams (their handles read as disposed); the
    // streams themselves stay usable. Used between runs and between tests.
    static void Reset();

    static bool HasObservers();
};

}  // namespace engine
