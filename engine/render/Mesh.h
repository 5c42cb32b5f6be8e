#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangle geometry in the object's local space, ready to upload: one position, normal and uv
// per vertex, three indices per triangle. Each triangle is wound so that the cross product of
// its two edges from the first corner, (b - a) x (c - a), points the way its normals face.
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // The corners of the box around every position; RecalculateBounds() sets them.
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    Vector3 BoundsSize() const { return boundsMax - boundsMin; }
    Vector3 BoundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    void RecalculateBounds();
};

}  // namespace engine
