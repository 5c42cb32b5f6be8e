#pragma once

#include <epoxy/gl.h>

namespace engine {

// Binds the texture to GL_TEXTURE_2D and gives it width x height RGBA8 storage holding the
// pixels (rows packed tightly), sampled linearly and clamped at its edges; it is left bound.
void DefineRgbaTexture(GLuint texture, int width, int height, const void* pixels);

}  // namespace engine
