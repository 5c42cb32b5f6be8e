#pragma once

namespace engine {

// Brings every process-wide engine service back to the state of a fresh run, module by module.
// The scenes go first, so that the destroy hooks of their components still find the services
// they use.
void ResetEngineState();

}  // namespace engine
