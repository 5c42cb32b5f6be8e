#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pixels made on the CPU for the renderer to show: RGBA, 8 bits a channel, rows packed tightly
// with the top row first. A renderer keeps its own copy on the GPU and takes a new one only
// when the version has moved on, so a texture that is written once per video frame is
// uploaded once per video frame. Main thread only.
class Texture {
  public:
    static constexpr int kBytesPerPixel = 4;

    Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    // Moves on with every write; 0 until the first.
    std::uint64_t Version() const { return version_; }
    // Unique among the textures of the process, so that a cache never mistakes a new texture
    // for one that lived at the same address before.
    std::uint64_t Id() const { return id_; }

    // Sizes the pixels to width x height (both at least 1) and hands them over for writing;
    // the version moves on. The memory is kept when the size stays the same.
    std::span<std::uint8_t> BeginWrite(int width, int height);

  private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t id_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
