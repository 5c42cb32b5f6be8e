#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// What the last frame took and drew, for benchmarks and tests.
struct GlFrameStats {
    // CPU time of our own work: walking the scenes and canvases, building the draw lists and
    // instance data, laying out and drawing changed labels.
    double buildMilliseconds = 0.0;
    // CPU time spent issuing the frame's GL work (uploads, draws, the copy to the window):
    // mostly the driver's.
    double submitMilliseconds = 0.0;
    std::size_t meshesDrawn = 0;
    std::size_t meshesCulled = 0;
    std::size_t particlesDrawn = 0;
    std::size_t drawCalls = 0;
    std::size_t uiQuads = 0;
    // Labels laid out and drawn on the CPU this frame (the others came from the cache).
    std::size_t labelsRedrawn = 0;
    // Textures made in code (video frames) sent to the GPU this frame.
    std::size_t texturesUploaded = 0;
};

// The OpenGL 3.3 core renderer (through libepoxy). Needs the window's context to be current
// for every call, the destructor included. Every GL object it makes is counted; meshes, label
// textures and sprites are cached by identity and released once unused for a while, so the
// count comes back to its value after Initialize when the scenes are gone.
class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;

    bool Initialize(std::string& error) override;
    void RenderFrame(int widthPixels, int heightPixels) override;
    bool ReadPixels(int widthPixels, int heightPixels, std::vector<std::uint8_t>& rgba) override;
    void Shutdown() override;

    // GL objects (buffers, textures, vertex arrays, programs, shaders, queries, framebuffers
    // and renderbuffers) alive now.
    std::size_t LiveObjectCount() const;
    // Waits until the GPU has done everything issued so far (for measuring; never per frame).
    void FinishGpuWork();
    const GlFrameStats& LastFrameStats() const;
    // The GPU time of the newest frame whose timer query has come back; 0 before the first.
    double LastGpuMilliseconds() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::unique_ptr<Renderer> CreateGlRenderer();

}  // namespace engine
