/*
 * Gives the engine-wide reset a free function that forwards to Application::Reset.
 */
#include "engine/application/ApplicationReset.h"

#include "engine/application/Application.h"

namespace engine {

void ResetApplicationState() {
    Application::Reset();
}

}  // namespace engine
