/*
 * Builds reduced sphere, capsule and cylinder meshes once, in the constructor, and then picks
 * among them by size on the screen. Lookups compare mesh addresses with the shared built-in
 * meshes, which the object keeps alive for that reason. Spheres come from a subdivided octahedron,
 * capsules from the shared row helpers, and cylinders from a side wall plus two flat ends. Texture
 * coordinates of spheres and cylinders are left at zero.
 */
#include "engine/render/LowDetailMeshes.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "engine/render/MeshBuilding.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

using namespace mesh_building;

constexpr float kPi = std::numbers::pi_v<float>;
// The position in this list is also the index into shapes_ and full_, so the three arrays must
// keep the same length and order.
constexpr PrimitiveType kRoundShapes[3] = {PrimitiveType::Sphere, PrimitiveType::Capsule,
                                           PrimitiveType::Cylinder};

// Adds the triangle wound so that it faces away from the middle of the shape.
void AddOutwardTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = mesh.positions[a];
    const Vector3 facing = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    // The sum of the corners is three times the triangle's centroid, so its dot product with the
    // face normal is positive when the face looks away from the origin. This holds only for shapes
    // built around the origin.
    if (glm::dot(facing, pa + mesh.positions[b] + mesh.positions[c]) >= 0.0f) {
        AddTriangle(mesh, a, b, c);
    } else {
        AddTriangle(mesh, a, c, b);
    }
}

// Points of the octahedron's surface on a grid of whole numbers, `cuts` steps from one corner
// to the next, each made a vertex once.
class OctahedronGrid {
  public:
    OctahedronGrid(Mesh& mesh, int cuts) : mesh_(mesh), cuts_(cuts) {}

    // One eighth of the sphere: the face between the axes given by their signs, cut into a
    // triangular grid, its points pushed out onto the sphere.
    void AddOctant(int x, int y, int z) {
        // i counts steps towards the y corner, j towards the z corner, and k is what remains
        // towards x, so the three always add up to cuts_. With 4 cuts an octant gets 10 triangles
        // from the first call and 6 from the second, 16 in all.
        for (int i = 0; i < cuts_; ++i) {
            for (int j = 0; i + j < cuts_; ++j) {
                const auto at = [&](int di, int dj) {
                    const int k = cuts_ - (i + di) - (j + dj);
                    return Vertex({x * k, y * (i + di), z * (j + dj)});
                };
                AddOutwardTriangle(mesh_, at(0, 0), at(1, 0), at(0, 1));
                // The last cell of a row has no second triangle: at(1, 1) would need k = -1, a
                // point beyond the face.
                if (i + j + 1 < cuts_) {
                    AddOutwardTriangle(mesh_, at(1, 0), at(1, 1), at(0, 1));
                }
            }
        }
    }

  private:
    std::uint32_t Vertex(std::array<int, 3> point) {
        // Whole-number keys make neighbouring octants agree exactly on the points of their common
        // edge, where a coordinate is 0 whichever sign it was multiplied by. The index is taken
        // before the vertex is appended, so it is the one the new vertex receives.
        const auto [found, added] = vertices_.try_emplace(point, NextIndex(mesh_));
        if (added) {
            const Vector3 normal = glm::normalize(Vector3(point[0], point[1], point[2]));
            AddVertex(mesh_, 0.5f * normal, normal, Vector2{0.0f});
        }
        return found->second;
    }

    Mesh& mesh_;
    int cuts_;
    std::map<std::array<int, 3>, std::uint32_t> vertices_;
};

Mesh Sphere(const LowDetailMeshes::Level& level) {
    Mesh mesh;
    // Each subdivision doubles the steps along an edge: 2 gives 4 cuts and 128 triangles for the
    // whole sphere, 1 gives 2 cuts and 32.
    OctahedronGrid grid(mesh, 1 << level.sphereSubdivisions);
    for (const int x : {1, -1}) {
        for (const int y : {1, -1}) {
            for (const int z : {1, -1}) {
                grid.AddOctant(x, y, z);
            }
        }
    }
    return mesh;
}

// A flat convex polygon (its corners in order around it) as a zigzag strip: no triangle
// fan meets at one point, where a rasteriser would shade the same few pixels again and again.
void AddFlatEnd(Mesh& mesh, std::uint32_t first, std::uint32_t corners, bool reversed) {
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (reversed) {
            AddTriangle(mesh, first + a, first + c, first + b);
        } else {
            AddTriangle(mesh, first + a, first + b, first + c);
        }
    };
    std::uint32_t low = 0;
    // Needs at least one corner, since the subtraction is unsigned. Six corners give (0,1,5),
    // (1,4,5), (1,2,4), (2,3,4): always two triangles fewer than corners, all wound the same way.
    std::uint32_t high = corners - 1;
    while (high - low >= 2) {
        add(low, low + 1, high);
        ++low;
        if (high - low >= 2) {
            add(low, high - 1, high);
            --high;
        }
    }
}

Mesh Capsule(const LowDetailMeshes::Level& level) {
    Mesh mesh;
    AddRoundRows(mesh, CapsuleRows(level.capsuleCapRings), level.segments);
    return mesh;
}

Mesh Cylinder(const LowDetailMeshes::Level& level) {
    const int kSegments = level.segments;
    Mesh mesh;
    // One column more than there are segments: the last repeats the first position, so the final
    // quad can reach its right-hand column without wrapping the index.
    for (int s = 0; s <= kSegments; ++s) {
        const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const Vector3 normal{std::cos(phi), 0.0f, std::sin(phi)};
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, -1.0f, 0.0f}, normal, Vector2{0.0f});
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, 1.0f, 0.0f}, normal, Vector2{0.0f});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
        // Columns are stored as bottom, top pairs, so segment 1 uses vertices 2 and 3 with 4 and 5
        // from the next column.
        const std::uint32_t bottom = 2 * s;
        const std::uint32_t top = bottom + 1;
        AddTriangle(mesh, bottom, top, top + 2);
        AddTriangle(mesh, bottom, top + 2, bottom + 2);
    }
    for (const float y : {1.0f, -1.0f}) {
        const Vector3 normal{0.0f, y, 0.0f};
        // The ends get vertices of their own because their normals point along Y while the wall's
        // point sideways. No corner is repeated here; a repeated one would add a triangle without
        // area.
        const std::uint32_t first = NextIndex(mesh);
        for (int s = 0; s < kSegments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
            AddVertex(mesh, {0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, normal, Vector2{0.0f});
        }
        // Corners in order of rising angle face down; the top end turns them over.
        AddFlatEnd(mesh, first, static_cast<std::uint32_t>(kSegments), y > 0.0f);
    }
    return mesh;
}

}  // namespace

// A type without a round shape yields an empty mesh, which is still named.
Mesh LowDetailMeshes::Build(PrimitiveType type, const Level& level) {
    Mesh mesh;
    switch (type) {
        case PrimitiveType::Sphere:
            mesh = Sphere(level);
            break;
        case PrimitiveType::Capsule:
            mesh = Capsule(level);
            break;
        case PrimitiveType::Cylinder:
            mesh = Cylinder(level);
            break;
        default:
            break;
    }
    mesh.name = std::string(PrimitiveTypeName(type)) + " (low detail)";
    mesh.RecalculateBounds();
    return mesh;
}

LowDetailMeshes::LowDetailMeshes() {
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        full_[i] = PrimitiveMeshes::Get(kRoundShapes[i]);
        shapes_[i].full = full_[i].get();
        // Only the cylinder departs from the default of all three axes.
        if (kRoundShapes[i] == PrimitiveType::Cylinder) {
            shapes_[i].roundAxes = Vector3(1.0f, 0.0f, 1.0f);
        }
        for (std::size_t level = 0; level < kLevels.size(); ++level) {
            shapes_[i].coarse[level] =
                std::make_shared<const Mesh>(Build(kRoundShapes[i], kLevels[level]));
        }
    }
}

Vector3 LowDetailMeshes::RoundAxes(const Mesh* mesh) const {
    for (const Shape& shape : shapes_) {
        if (shape.full == mesh) {
            return shape.roundAxes;
        }
    }
    return Vector3(0.0f);
}

bool LowDetailMeshes::Covers(const Mesh* mesh) const {
    for (const Shape& shape : shapes_) {
        if (shape.full == mesh) {
            return true;
        }
    }
    return false;
}

const std::shared_ptr<const Mesh>* LowDetailMeshes::For(const Mesh* mesh, float pixelRadius) const {
    for (const Shape& shape : shapes_) {
        if (shape.full != mesh) {
            continue;
        }
        const std::shared_ptr<const Mesh>* chosen = nullptr;
        // Later levels overwrite earlier ones, so the coarsest that fits wins, provided kLevels
        // runs from the largest limit to the smallest. A radius of 8 passes both limits and gets
        // level 1, 15 gets level 0, and 30 gets null.
        for (std::size_t level = 0; level < kLevels.size(); ++level) {
            if (pixelRadius <= kLevels[level].maxPixelRadius) {
                chosen = &shape.coarse[level];
            }
        }
        return chosen;
    }
    return nullptr;
}

}  // namespace engine
