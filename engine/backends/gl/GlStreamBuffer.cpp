/*
 * Writes each upload into the next of three buffers, remembering every buffer's capacity so that
 * its storage is redefined only when too small.
 */
#include "engine/backends/gl/GlStreamBuffer.h"

#include <algorithm>

namespace engine {

void GlStreamBuffer::Initialize(GlObjectCounter& counter) {
    for (Buffer& buffer : buffers_) {
        buffer.buffer = GlObject(GlObjectKind::Buffer, counter);
        // Zero makes the first non-empty upload allocate storage.
        buffer.capacity = 0;
    }
}

void GlStreamBuffer::Release() {
    for (Buffer& buffer : buffers_) {
        buffer.buffer.Release();
        buffer.capacity = 0;
    }
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
    current_ = (current_ + 1) % kBuffers;
    Buffer& target = buffers_[current_];
    glBindBuffer(GL_ARRAY_BUFFER, target.buffer.Id());
    if (bytes > target.capacity) {
        // 5000 bytes reserve 7500, while 100 reserve the minimum of 4096.
        target.capacity = std::max(bytes + bytes / 2, kSmallestBytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(target.capacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
