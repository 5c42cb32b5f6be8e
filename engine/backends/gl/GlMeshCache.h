#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backends/gl/GlObject.h"

namespace engine {

struct Mesh;

// Meshes on the GPU by identity (the shared mesh object): uploaded at first use, uploaded
// again when their vertex or index count changes, released once their mesh is gone or they
// have not been drawn for a while.
class GlMeshCache {
  public:
    static constexpr std::int64_t kUnusedFramesBeforeRelease = 120;
    // Where the vertex shader reads a vertex's uv: after the per-instance attributes.
    static constexpr GLuint kMeshUvAttribute = 11;

    struct Entry {
        GlObject vertexArray;
        GlObject vertices;
        GlObject indices;
        GLsizei indexCount = 0;
        std::size_t vertexCount = 0;
        std::size_t sourceIndexCount = 0;
        std::weak_ptr<const Mesh> mesh;
        std::int64_t lastUsed = 0;
    };

    explicit GlMeshCache(GlObjectCounter& counter) : counter_(counter) {}

    // The mesh on the GPU, its vertex array bound to position (0) and normal (1), and marked
    // used in `frame`. Null for a mesh that cannot be drawn (no triangles, or an index past
    // its vertices).
    const Entry* Use(const std::shared_ptr<const Mesh>& mesh, std::int64_t frame);

    void ReleaseUnused(std::int64_t frame);
    void Clear() { entries_.clear(); }

  private:
    void Upload(const Mesh& mesh, Entry& entry);

    GlObjectCounter& counter_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
