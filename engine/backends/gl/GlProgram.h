#pragma once

#include <string>

#include "engine/backends/gl/GlObject.h"

namespace engine {

// Compiles and links a vertex and a fragment shader. On failure the program is empty and
// `error` holds the driver's log. The shader objects are released once linked.
GlObject BuildGlProgram(const char* vertexSource, const char* fragmentSource,
                        GlObjectCounter& counter, std::string& error);

}  // namespace engine
