#pragma once

#include <string>

#include "engine/async/Task.h"

namespace engine {
class Component;
}  // namespace engine

namespace OrvFramework::Fw {

// Asks the scene-flow manager to remove the scene that holds `component`, once the context is
// published. The name is taken at the call, so the task needs nothing of the component later
// (the removal destroys it). The removal's result is ignored; a scene the manager did not load
// reports success and stays.
void RemoveOwnScene(const engine::Component& component);

// The task behind it, for callers that await the removal.
engine::Task<> RemoveSceneNamed(std::string sceneName);

}  // namespace OrvFramework::Fw
