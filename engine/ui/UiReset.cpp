#include "engine/ui/UiReset.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ResetUiState() {
    Canvas::ResetRegistry();
    EventSystem::ResetRegistry();
}

}  // namespace engine
