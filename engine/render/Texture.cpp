/*
 * Hands out process-unique ids and resizable pixel storage whose version counts the writes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: the ids need only differ, which the atomic add ensures.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture() : id_(NextTextureId()) {}

std::span<std::uint8_t> Texture::BeginWrite(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                   kBytesPerPixel);
    ++version_;
    return pixels_;
}

}  // namespace engine
