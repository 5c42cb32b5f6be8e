/*
 * Resets the render state by calling the Reset() of each class holding it.
 */
#include "engine/render/RenderReset.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {

void ResetRenderState() {
    Screen::Reset();
    RenderSettings::Reset();
}

}  // namespace engine
