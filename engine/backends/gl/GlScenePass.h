#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/backends/gl/GlMeshCache.h"
#include "engine/backends/gl/GlMeshPrograms.h"
#include "engine/backends/gl/GlObject.h"
#include "engine/backends/gl/GlStreamBuffer.h"
#include "engine/backends/gl/GlTextureCache.h"

namespace engine {

class SceneDrawList;
struct MeshDraw;
struct SkyLook;

// Draws the 3D half of a frame from its draw list: the opaque meshes, the background where
// they left it uncovered, then the see-through meshes far to near; one instanced draw per run
// of one mesh (and texture).
class GlScenePass {
  public:
    // Towards the sun: from above, a little to the left of and behind a camera that looks
    // along +Z.
    static constexpr float kToLight[3] = {-0.35f, 1.0f, -0.45f};
    static constexpr float kLightIntensity = 0.85f;

    GlScenePass(GlObjectCounter& counter, GlTextureCache& textures)
        : counter_(counter), textures_(textures), meshes_(counter), meshPrograms_(counter) {}

    bool Initialize(std::string& error);
    void Release();

    // Draws into the bound framebuffer. `time` drives the water's ripples.
    void Draw(const SceneDrawList& list, std::int64_t frame, float time);
    void ReleaseUnused(std::int64_t frame) { meshes_.ReleaseUnused(frame); }

    std::size_t DrawCalls() const { return drawCalls_; }

  private:
    static MeshFrameValues FrameValues(const SceneDrawList& list, float time);
    void Clear(const SkyLook& sky);
    void UploadInstances(const SceneDrawList& list);
    void DrawOpaque(const SceneDrawList& list, std::int64_t frame);
    void DrawSky(const SceneDrawList& list);
    void DrawTransparent(const SceneDrawList& list, std::int64_t frame);
    void DrawRuns(std::span<const MeshDraw> draws, std::int64_t frame);
    void BindTexture(const MeshDraw& draw, std::int64_t frame);
    void PointInstanceAttributes(std::size_t firstInstance);

    GlObjectCounter& counter_;
    GlTextureCache& textures_;
    GlMeshCache meshes_;
    GlMeshPrograms meshPrograms_;
    GlObject skyProgram_;
    GlObject emptyVertexArray_;
    GlStreamBuffer instances_;
    std::size_t drawCalls_ = 0;

    GLint inverseViewProjection_ = -1;
    GLint skyTop_ = -1;
    GLint skyBottom_ = -1;
};

}  // namespace engine
