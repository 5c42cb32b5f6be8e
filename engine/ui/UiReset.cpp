/*
 * Empties the UI's process-wide state, pending layout work included, by calling the static reset
 * of each owner.
 */
#include "engine/ui/UiReset.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

void ResetUiState() {
    Canvas::ResetRegistry();
    EventSystem::ResetRegistry();
    LayoutQueue::Reset();
    TextMeasurer::Install(nullptr);
}

}  // namespace engine
