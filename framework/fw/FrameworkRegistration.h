#pragma once

namespace OrvFramework::Fw {

// Registers every component of the framework with the engine, so that scene and template files
// can name them.
void RegisterFrameworkComponents();

}  // namespace OrvFramework::Fw
