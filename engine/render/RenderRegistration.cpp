/*
 * Makes the render components known to the component registry; each type needs its own call in
 * RegisterRenderComponents().
 */
#include "engine/render/RenderRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<MeshFilter>();
    ComponentRegistry::Register<MeshRenderer>();
}

}  // namespace engine
