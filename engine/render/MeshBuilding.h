#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::mesh_building {

std::uint32_t NextIndex(const Mesh& mesh);
void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv);
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

// One row of a round shape: a ring at polar angle theta (0 at the top) of a sphere of radius
// 0.5 centred at (0, centreY, 0).
struct RoundRow {
    float theta;
    float centreY;
};

// Rings from top to bottom with `segments` steps around Y, joined by quads; the first and last
// row are poles, whose degenerate triangles are left out. Wound so that (b - a) x (c - a)
// points outwards. With a `totalHeight` the rings get wrapped texture coordinates (u around,
// v up the shape's height); without one, every coordinate is 0.
void AddRoundRows(Mesh& mesh, std::span<const RoundRow> rows, int segments,
                  float totalHeight = 0.0f);

// A capsule's rows, `capRings` steps over each hemisphere: each hemisphere has its own equator
// row, so the band between them is the straight side.
std::vector<RoundRow> CapsuleRows(int capRings);

}  // namespace engine::mesh_building
