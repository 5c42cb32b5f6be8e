/*
 * Restores the frame clock and the frame timings together, so neither carries values into a fresh
 * run.
 */
#include "engine/time/TimeReset.h"

#include "engine/time/FrameTiming.h"
#include "engine/time/Time.h"

namespace engine {

void ResetTimeState() {
    Time::Reset();
    FrameTiming::Reset();
}

}  // namespace engine
