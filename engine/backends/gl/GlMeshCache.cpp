/*
 * Keeps a vertex array and two buffers per mesh, in a map keyed by the mesh's address. Use finds
 * or makes the entry and has Upload fill it when it no longer matches the mesh. ReleaseUnused must
 * be given the same frame count as Use; erasing an entry deletes its GL objects.
 */
#include "engine/backends/gl/GlMeshCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Compares control blocks, not addresses, and works on an expired pointer. So a new mesh allocated
// where a dead one lay is not taken for it.
bool SameOwner(const std::weak_ptr<const Mesh>& cached, const std::shared_ptr<const Mesh>& mesh) {
    return !cached.owner_before(mesh) && !mesh.owner_before(cached);
}

bool IndicesInRange(const Mesh& mesh) {
    const std::size_t count = mesh.VertexCount();
    // With 4 vertices, indices 0 to 3 pass and 4 fails. A larger index would make the GPU read
    // past the vertex buffer.
    return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [count](std::uint32_t index) { return index < count; });
}

}  // namespace

const GlMeshCache::Entry* GlMeshCache::Use(const std::shared_ptr<const Mesh>& mesh,
                                           std::int64_t frame) {
    // A mesh seen for the first time gets an empty entry here, whose missing vertex array forces
    // the upload. Later insertions do not move entries, so the returned pointer holds until its
    // entry is erased.
    Entry& entry = entries_[mesh.get()];
    entry.lastUsed = frame;
    const bool current = entry.vertexArray.IsValid() && SameOwner(entry.mesh, mesh) &&
                         entry.vertexCount == mesh->VertexCount() &&
                         entry.sourceIndexCount == mesh->indices.size();
    if (!current) {
        entry.mesh = mesh;
        Upload(*mesh, entry);
    }
    return entry.indexCount > 0 ? &entry : nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    entry.vertexCount = mesh.VertexCount();
    entry.sourceIndexCount = mesh.indices.size();
    // Stays 0 unless the upload gets to its end, which is how Use knows to return null for a
    // refused mesh.
    entry.indexCount = 0;
    if (mesh.indices.size() < 3 || !IndicesInRange(mesh)) {
        return;
    }
    if (!entry.vertexArray.IsValid()) {
        entry.vertexArray = GlObject(GlObjectKind::VertexArray, counter_);
        entry.vertices = GlObject(GlObjectKind::Buffer, counter_);
        entry.indices = GlObject(GlObjectKind::Buffer, counter_);
    }
    // Interleaved position, normal and uv; a mesh without normals faces up, one without uvs
    // has them all at 0.
    constexpr std::size_t kFloats = 8;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.VertexCount() * kFloats);
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        const Vector3 p = mesh.positions[i];
        const Vector3 n = hasNormals ? mesh.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        const Vector2 uv = hasUvs ? mesh.uvs[i] : Vector2(0.0f);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(entry.vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // 8 floats make 32 bytes per vertex: position at byte 0, normal at 12, uv at 24.
    constexpr GLsizei kStride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kMeshUvAttribute);
    glVertexAttribPointer(kMeshUvAttribute, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    // The vertex array records this binding, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

void GlMeshCache::ReleaseUnused(std::int64_t frame) {
    std::erase_if(entries_, [frame](const auto& item) {
        const Entry& entry = item.second;
        // An entry last used in frame 10 is kept in frame 130 and erased in frame 131.
        return entry.mesh.expired() || frame - entry.lastUsed > kUnusedFramesBeforeRelease;
    });
}

}  // namespace engine
