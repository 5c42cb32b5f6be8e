#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/gl/GlObject.h"
#include "engine/backends/gl/GlSpriteCache.h"
#include "engine/backends/gl/GlStreamBuffer.h"
#include "engine/backends/gl/GlTextCache.h"
#include "engine/backends/gl/GlTextureCache.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Image;
class Transform;

// One corner of a UI quad, in screen pixels.
struct UiVertex {
    float x, y;
    float u, v;
    // Premultiplied.
    float r, g, b, a;
    // The point relative to the rectangle's centre, in pixels, and the rectangle's half size,
    // corner radius and edge softness: the fragment shader cuts the rounded shape from them.
    float localX, localY;
    float halfWidth, halfHeight, radius, softness;
};

// The canvases over the 3D view, bottom canvas first and each tree parent first: images as
// rounded panels with a soft shadow (or their texture or sprite), labels as cached text textures,
// then the virtual stick while it is held. Build() does the CPU work, Draw() the GL work.
class GlUiPass {
  public:
    // The textures made in code are shared with the scene pass: one upload serves both.
    GlUiPass(GlObjectCounter& counter, GlTextureCache& textures)
        : counter_(counter), texts_(counter), sprites_(counter), textures_(textures) {}

    bool Initialize(std::string& error);
    void Release();

    void Build(std::int64_t frame);
    // Draws over the bound framebuffer; UI coordinates are the screen's pixels.
    void Draw();
    void ReleaseUnused(std::int64_t frame);

    std::size_t QuadCount() const { return vertices_.size() / 6; }
    std::size_t DrawCalls() const { return batches_.size(); }
    const GlTextCache& Texts() const { return texts_; }

  private:
    struct Batch {
        const GlObject* texture;  // null: plain fills
        GLint first;
        GLsizei count;
    };
    // A quad's corners: lower-left, upper-left, upper-right, lower-right.
    using Corners = Vector2[4];

    // Points the vertex array at the buffer the frame's vertices went to.
    void PointAttributes();
    void Visit(const Transform& transform, const Canvas& root);
    void AddImage(const Image& image, const Canvas& root);
    // The image's texture, else its sprite, on the GPU; null for a plain panel.
    const GlObject* PictureOf(const Image& image);
    void AddText(const Text& label);
    void AddStick();
    void AddCircle(Vector2 centre, float radius, Color color, float softness);
    // `expand` grows the quad beyond the rectangle so that soft edges have room.
    void PushQuad(const Corners& corners, Color top, Color bottom, float radius, float softness,
                  float expand, const GlObject* texture);

    GlObjectCounter& counter_;
    GlTextCache texts_;
    GlSpriteCache sprites_;
    GlTextureCache& textures_;
    GlObject program_;
    GlObject vertexArray_;
    GlStreamBuffer vertexBuffer_;
    GlObject white_;
    GLint screen_ = -1;
    std::int64_t frame_ = 0;
    std::vector<Canvas*> roots_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
