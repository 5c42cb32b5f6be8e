#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace OrvFramework::Fw {

class Context;

// Asks the context's scene flow to load the settings' startup scene and awaits it, ignoring the
// result: a failed load is the scene flow's to report, and a request made while that scene is
// still loading (or loaded) starts nothing and says nothing. Without a scene flow, or with no
// startup scene set, one error line naming `caller`. A free coroutine, so that it goes on when
// the scene that asked is unloaded by the very load it asked for.
engine::Task<> LoadStartupScene(Context& context, std::string_view caller);

}  // namespace OrvFramework::Fw
