#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/backends/gl/GlObject.h"
#include "engine/backends/gl/GlStreamBuffer.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

class SceneDrawList;

// Draws the particles of every live particle system as camera-facing squares through the
// frame's camera, after the see-through meshes: blended, depth-tested against the meshes but
// writing no depth, so that particles never hide each other. One instanced draw per system.
class GlParticlePass {
  public:
    explicit GlParticlePass(GlObjectCounter& counter) : counter_(counter) {}

    bool Initialize(std::string& error);
    void Release();

    // Takes the frame's squares from the systems (the CPU half of the pass).
    void Gather();
    // Draws into the bound framebuffer.
    void Draw(const SceneDrawList& list);

    std::size_t DrawCalls() const { return drawCalls_; }
    std::size_t ParticlesDrawn() const { return quads_.size(); }

  private:
    struct SystemRun {
        std::size_t first;
        std::size_t count;
    };

    void PointAttributes(std::size_t first);

    GlObjectCounter& counter_;
    GlObject program_;
    GlObject vertexArray_;
    GlStreamBuffer quadBuffer_;
    GLint viewProjection_ = -1;
    GLint cameraRight_ = -1;
    GLint cameraUp_ = -1;
    std::vector<ParticleQuad> quads_;
    std::vector<SystemRun> runs_;
    std::size_t drawCalls_ = 0;
};

}  // namespace engine
