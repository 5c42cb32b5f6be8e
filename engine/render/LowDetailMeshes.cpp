#include "engine/render/LowDetailMeshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr PrimitiveType kRoundShapes[3] = {PrimitiveType::Sphere, PrimitiveType::Capsule,
                                           PrimitiveType::Cylinder};

std::uint32_t NextIndex(const Mesh& mesh) {
    return static_cast<std::uint32_t>(mesh.positions.size());
}

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.emplace_back(0.0f);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Rings of a sphere of radius 0.5 at polar angles `thetas` (0 at the top), each centred at
// its own height, joined top to bottom; the poles' degenerate triangles are left out. Wound
// as the built-in shapes are: (b - a) x (c - a) points outwards.
void AddRoundRows(Mesh& mesh, const std::vector<std::pair<float, float>>& rows, int kSegments) {
    const std::uint32_t first = NextIndex(mesh);
    for (const auto& [theta, centreY] : rows) {
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const Vector3 normal{std::sin(theta) * std::cos(phi), std::cos(theta),
                                 std::sin(theta) * std::sin(phi)};
            AddVertex(mesh, Vector3{0.0f, centreY, 0.0f} + 0.5f * normal, normal);
        }
    }
    const auto stride = static_cast<std::uint32_t>(kSegments + 1);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + s;
            const std::uint32_t b = a + stride;
            const std::uint32_t c = b + 1;
            const std::uint32_t d = a + 1;
            if (r != rows.size() - 2) {
                AddTriangle(mesh, a, c, b);
            }
            if (r != 0) {
                AddTriangle(mesh, a, d, c);
            }
        }
    }
}

Mesh Sphere(const LowDetailMeshes::Level& level) {
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= level.sphereRings; ++r) {
        rows.emplace_back(kPi * static_cast<float>(r) / static_cast<float>(level.sphereRings),
                          0.0f);
    }
    Mesh mesh;
    AddRoundRows(mesh, rows, level.segments);
    return mesh;
}

Mesh Capsule(const LowDetailMeshes::Level& level) {
    const int kCap = level.capsuleCapRings;
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= kCap; ++r) {
        rows.emplace_back(0.5f * kPi * static_cast<float>(r) / static_cast<float>(kCap), 0.5f);
    }
    for (int r = 0; r <= kCap; ++r) {
        rows.emplace_back(
            0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(kCap), -0.5f);
    }
    Mesh mesh;
    AddRoundRows(mesh, rows, level.segments);
    return mesh;
}

Mesh Cylinder(const LowDetailMeshes::Level& level) {
    const int kSegments = level.segments;
    Mesh mesh;
    for (int s = 0; s <= kSegments; ++s) {
        const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const Vector3 normal{std::cos(phi), 0.0f, std::sin(phi)};
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, -1.0f, 0.0f}, normal);
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, 1.0f, 0.0f}, normal);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
        const std::uint32_t bottom = 2 * s;
        const std::uint32_t top = bottom + 1;
        AddTriangle(mesh, bottom, top, top + 2);
        AddTriangle(mesh, bottom, top + 2, bottom + 2);
    }
    for (const float y : {1.0f, -1.0f}) {
        const Vector3 normal{0.0f, y, 0.0f};
        const std::uint32_t centre = NextIndex(mesh);
        AddVertex(mesh, normal, normal);
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
            AddVertex(mesh, {0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, normal);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            const std::uint32_t here = centre + 1 + s;
            if (y > 0.0f) {
                AddTriangle(mesh, centre, here + 1, here);
            } else {
                AddTriangle(mesh, centre, here, here + 1);
            }
        }
    }
    return mesh;
}

}  // namespace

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
        for (std::size_t level = 0; level < kLevels.size(); ++level) {
            shapes_[i].coarse[level] =
                std::make_shared<const Mesh>(Build(kRoundShapes[i], kLevels[level]));
        }
    }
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
