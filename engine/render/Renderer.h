#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Draws the loaded scenes: every active mesh of the loaded scenes through the main camera (the
// one the virtual-camera brain places), then the canvases above them. The window host owns the
// drawing context and calls these on the main thread; headless runs use the null renderer.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Called once the drawing context is current; false with a reason when it cannot draw.
    virtual bool Initialize(std::string& error) = 0;
    // Draws one frame into the current framebuffer of the given size in pixels.
    virtual void RenderFrame(int widthPixels, int heightPixels) = 0;
    // The last drawn frame as tightly packed RGBA rows, top row first; false when there is none.
    virtual bool ReadPixels(int widthPixels, int heightPixels, std::vector<std::uint8_t>& rgba) = 0;
    // Releases everything it made; the context is still current.
    virtual void Shutdown() = 0;
};

// Draws nothing; for headless runs.
class NullRenderer final : public Renderer {
  public:
    bool Initialize(std::string&) override { return true; }
    void RenderFrame(int, int) override {}
    bool ReadPixels(int, int, std::vector<std::uint8_t>&) override { return false; }
    void Shutdown() override {}
};

}  // namespace engine
