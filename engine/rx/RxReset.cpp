/*
 * Forwards the reset to FrameStreams, whose static core outlives a run.
 */
#include "engine/rx/RxReset.h"

#include "engine/rx/FrameStreams.h"

namespace engine {

void ResetRxState() {
    FrameStreams::Reset();
}

}  // namespace engine
