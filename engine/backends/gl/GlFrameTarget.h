#pragma once

#include <cstdint>
#include <vector>

#include "engine/backends/gl/GlObject.h"

namespace engine {

// The frame is drawn into an offscreen colour and depth buffer, then copied to the window's
// framebuffer. So the last frame stays readable whatever the window does with its buffers
// after presenting (a screenshot at exit reads it after the last swap).
//
// The offscreen frame is kept top row first, in the window's byte order, as windows keep
// theirs: then the copy can be a plain copy of memory, where a software rasteriser would
// otherwise draw it pixel by pixel. Every pass therefore draws upside down in GL's terms:
// its vertex shaders turn clip-space y over, which also turns the triangles' winding over.
class GlFrameTarget {
  public:
    explicit GlFrameTarget(GlObjectCounter& counter) : counter_(counter) {}

    // Makes the offscreen buffers `width` x `height` (again when the size changed) and binds
    // them for drawing. False when the driver refuses the buffers.
    bool Bind(int width, int height);
    // Copies the drawn frame into `framebuffer` and leaves that one bound for drawing.
    void CopyTo(GLuint framebuffer);
    // The drawn frame as RGBA rows, top row first; false when none of that size was drawn.
    bool Read(int width, int height, std::vector<std::uint8_t>& rgba) const;

    bool HasFrame() const { return drawn_; }
    void Release();

  private:
    GlObjectCounter& counter_;
    GlObject framebuffer_;
    GlObject color_;
    GlObject depth_;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
