#pragma once

namespace engine {

// Registers the render components (Camera, MeshFilter, MeshRenderer) with the component
// registry.
void RegisterRenderComponents();

}  // namespace engine
