#pragma once

#include <string>

#include "engine/async/Task.h"

namespace OrvFramework::Fw {

class SceneManager;

// The scene-flow manager of the published context, once there is one; null, with one error
// line naming `asker` and what stays undone, when the context registers none.
engine::Task<SceneManager*> SceneFlowAsync(std::string asker, std::string undone);

}  // namespace OrvFramework::Fw
