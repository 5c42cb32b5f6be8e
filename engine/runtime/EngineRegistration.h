#pragma once

namespace engine {

// Registers every engine module's components and the operations event lists may call on them,
// each module through its own registration function.
void RegisterEngineComponents();

}  // namespace engine
