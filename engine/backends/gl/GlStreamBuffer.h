#pragma once

#include <array>
#include <cstddef>

#include "engine/backends/gl/GlObject.h"

namespace engine {

// Vertex data written afresh every frame. A few buffers are taken in turn: a frame writes one
// the driver is done with, so neither a stall nor a fresh allocation is needed while the frames
// before are drawn. A buffer grows (by half again) only when a frame needs more.
class GlStreamBuffer {
  public:
    void Initialize(GlObjectCounter& counter);
    void Release();

    // Writes the frame's data into the next buffer and leaves it bound as GL_ARRAY_BUFFER.
    void Upload(const void* data, std::size_t bytes);
    // The buffer the last upload wrote.
    GLuint Current() const { return buffers_[current_].buffer.Id(); }

  private:
    static constexpr std::size_t kBuffers = 3;
    static constexpr std::size_t kSmallestBytes = 4096;
    struct Buffer {
        GlObject buffer;
        std::size_t capacity = 0;
    };
    std::array<Buffer, kBuffers> buffers_;
    std::size_t current_ = 0;
};

}  // namespace engine
