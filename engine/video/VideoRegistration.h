#pragma once

namespace engine {

// Registers VideoPlayer with the component registry, and the operations event lists may call
// on it.
void RegisterVideoComponents();

}  // namespace engine
