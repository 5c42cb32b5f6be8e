#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/backends/gl/GlMeshCache.h"
#include "engine/backends/gl/GlObject.h"

namespace engine {

class SceneDrawList;

// Draws the 3D half of a frame from its draw list: the background, then the opaque meshes,
// then the see-through ones far to near, one instanced draw per run of one mesh.
class GlScenePass {
  public:
    // Towards the sun: from above, a little to the left of and behind a camera that looks
    // along +Z.
    static constexpr float kToLight[3] = {-0.35f, 1.0f, -0.45f};
    static constexpr float kLightIntensity = 0.85f;

    explicit GlScenePass(GlObjectCounter& counter) : counter_(counter), meshes_(counter) {}

    bool Initialize(std::string& error);
    void Release();

    // Draws into the bound framebuffer. `time` drives the water's ripples.
    void Draw(const SceneDrawList& list, std::int64_t frame, float time);
    void ReleaseUnused(std::int64_t frame) { meshes_.ReleaseUnused(frame); }

    std::size_t DrawCalls() const { return drawCalls_; }
    std::size_t CachedMeshes() const { return meshes_.Size(); }

  private:
    void DrawBackground(const SceneDrawList& list);
    void UploadInstances(const SceneDrawList& list);
    void DrawRuns(const SceneDrawList& list, bool transparent, std::int64_t frame);
    void PointInstanceAttributes(std::size_t firstInstance);

    GlObjectCounter& counter_;
    GlMeshCache meshes_;
    GlObject meshProgram_;
    GlObject skyProgram_;
    GlObject emptyVertexArray_;
    // A few instance buffers taken in turn: a frame writes one the driver is done with, so
    // neither a stall nor a fresh allocation is needed while the frames before are drawn.
    static constexpr std::size_t kInstanceBuffers = 3;
    struct InstanceBuffer {
        GlObject buffer;
        std::size_t capacity = 0;
    };
    std::array<InstanceBuffer, kInstanceBuffers> instanceBuffers_;
    std::size_t currentInstanceBuffer_ = 0;
    std::size_t drawCalls_ = 0;

    GLint viewProjection_ = -1;
    GLint toLight_ = -1;
    GLint lightColor_ = -1;
    GLint ambient_ = -1;
    GLint cameraPosition_ = -1;
    GLint time_ = -1;
    GLint inverseViewProjection_ = -1;
    GLint skyTop_ = -1;
    GLint skyBottom_ = -1;
};

}  // namespace engine
