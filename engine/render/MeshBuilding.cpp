/*
 * Appends vertices and triangles to a mesh and builds round shapes from rows of rings. Everything
 * goes at the end of the arrays, so several parts can share one mesh as long as each takes
 * NextIndex() before adding its vertices and offsets its indices by it.
 */
#include "engine/render/MeshBuilding.h"

#include <cmath>
#include <numbers>

namespace engine::mesh_building {

std::uint32_t NextIndex(const Mesh& mesh) {
    return static_cast<std::uint32_t>(mesh.positions.size());
}

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::vector<RoundRow> CapsuleRows(int capRings) {
    constexpr float kPi = std::numbers::pi_v<float>;
    std::vector<RoundRow> rows(2 * static_cast<std::size_t>(capRings + 1));
    for (int r = 0; r <= capRings; ++r) {
        // `capRings` must be above 0. With 8, step grows by pi/16 from 0 to pi/2: rows 0 to 8
        // cover the top hemisphere and rows 9 to 17 the bottom one. Rows 8 and 9 are both
        // equators, at y = 0.5 and y = -0.5.
        const float step = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(capRings);
        rows[static_cast<std::size_t>(r)] = {step, 0.5f};
        rows[static_cast<std::size_t>(capRings + 1 + r)] = {0.5f * kPi + step, -0.5f};
    }
    return rows;
}

void AddRoundRows(Mesh& mesh, std::span<const RoundRow> rows, int segments, float totalHeight) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const std::uint32_t first = NextIndex(mesh);
    for (const RoundRow& row : rows) {
        // The seam is added twice, at s = 0 and s = segments, so that u can reach 1 there instead
        // of jumping back to 0.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 normal{std::sin(row.theta) * std::cos(phi), std::cos(row.theta),
                                 std::sin(row.theta) * std::sin(phi)};
            const Vector3 position = Vector3{0.0f, row.centreY, 0.0f} + 0.5f * normal;
            const Vector2 uv = totalHeight > 0.0f
                                   ? Vector2{static_cast<float>(s) / static_cast<float>(segments),
                                             0.5f + position.y / totalHeight}
                                   : Vector2{0.0f};
            AddVertex(mesh, position, normal, uv);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + s;
            const std::uint32_t b = a + stride;  // the row below
            const std::uint32_t c = b + 1;
            const std::uint32_t d = a + 1;
            // In the last band b and c both lie on the bottom pole, so this triangle would have no
            // area; in the first band the same holds for a and d.
            if (r != rows.size() - 2) {
                AddTriangle(mesh, a, c, b);
            }
            if (r != 0) {
                AddTriangle(mesh, a, d, c);
            }
        }
    }
}

}  // namespace engine::mesh_building
