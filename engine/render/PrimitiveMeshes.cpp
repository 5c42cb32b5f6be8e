/*
 * Builds the meshes of the built-in shapes and keeps one shared copy of each. Build() picks the
 * shape's builder, then sets the name and bounds, so the builders only add vertices and triangles.
 * Get() fills a table through Build() on first use and answers from it afterwards. The sphere and
 * capsule get their geometry from AddRoundRows(); the other shapes add theirs directly.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/MeshBuilding.h"

namespace engine {
namespace {

using namespace mesh_building;

constexpr float kPi = std::numbers::pi_v<float>;

Mesh BuildCube() {
    Mesh mesh;
    struct Face {
        Vector3 normal;
        Vector3 up;  // the face's v axis; its u axis is up x normal, so u x v = normal
    };
    constexpr std::array<Face, 6> kFaces{{{kRight, kUp},
                                          {-kRight, kUp},
                                          {kUp, kForward},
                                          {-kUp, -kForward},
                                          {kForward, kUp},
                                          {-kForward, kUp}}};
    for (const Face& face : kFaces) {
        // With the normal along +X and up along +Y, u is -Z, and u x v gives +X back.
        const Vector3 u = glm::cross(face.up, face.normal);
        const Vector3 v = face.up;
        const Vector3 centre = face.normal * 0.5f;
        const std::uint32_t first = NextIndex(mesh);
        AddVertex(mesh, centre - 0.5f * u - 0.5f * v, face.normal, {0.0f, 0.0f});
        AddVertex(mesh, centre + 0.5f * u - 0.5f * v, face.normal, {1.0f, 0.0f});
        AddVertex(mesh, centre + 0.5f * u + 0.5f * v, face.normal, {1.0f, 1.0f});
        AddVertex(mesh, centre - 0.5f * u + 0.5f * v, face.normal, {0.0f, 1.0f});
        // The corners run around the face from (0, 0) in uv, so the cross product is u x (u + v),
        // which is the normal.
        AddTriangle(mesh, first, first + 1, first + 2);
        AddTriangle(mesh, first, first + 2, first + 3);
    }
    return mesh;
}

Mesh BuildSphere() {
    constexpr int kRings = PrimitiveMeshes::kSphereRings;
    std::array<RoundRow, kRings + 1> rows{};
    for (int r = 0; r <= kRings; ++r) {
        // Row 0 is the top pole, row 8 the equator (pi * 8 / 16) and row 16 the bottom pole, all
        // around one centre.
        rows[static_cast<std::size_t>(r)] = {kPi * static_cast<float>(r) / kRings, 0.0f};
    }
    Mesh mesh;
    AddRoundRows(mesh, rows, PrimitiveMeshes::kRoundSegments, 1.0f);
    return mesh;
}

Mesh BuildCapsule() {
    Mesh mesh;
    // A height of 2 makes v = 0.5 + y / 2: 1 at the top pole, 0.75 at the upper equator (y = 0.5)
    // and 0 at the bottom pole.
    AddRoundRows(mesh, CapsuleRows(PrimitiveMeshes::kCapsuleCapRings),
                 PrimitiveMeshes::kRoundSegments, 2.0f);
    return mesh;
}

Mesh BuildCylinder() {
    constexpr int kSegments = PrimitiveMeshes::kRoundSegments;
    Mesh mesh;
    const std::uint32_t side = NextIndex(mesh);
    // Each step adds a bottom and then a top vertex, so step s starts at side + 2 * s. The last
    // step repeats the seam with u = 1.
    for (int s = 0; s <= kSegments; ++s) {
        const float u = static_cast<float>(s) / kSegments;
        const float phi = 2.0f * kPi * u;
        const Vector3 normal{std::cos(phi), 0.0f, std::sin(phi)};
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, -1.0f, 0.0f}, normal, {u, 0.0f});
        AddVertex(mesh, 0.5f * normal + Vector3{0.0f, 1.0f, 0.0f}, normal, {u, 1.0f});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
        const std::uint32_t bottom = side + 2 * s;
        const std::uint32_t top = bottom + 1;
        // At phi = 0 the edges run along +Y and towards +Z, and their cross product points along
        // +X, outwards.
        AddTriangle(mesh, bottom, top, top + 2);
        AddTriangle(mesh, bottom, top + 2, bottom + 2);
    }
    for (const float y : {1.0f, -1.0f}) {
        const Vector3 normal{0.0f, y, 0.0f};
        const std::uint32_t centre = NextIndex(mesh);
        // The caps lie at y = 1 and y = -1, so the normal is also the position of the centre.
        AddVertex(mesh, normal, normal, {0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const Vector2 around{std::cos(phi), std::sin(phi)};
            // The rim gets new vertices for each cap, because those of the side have normals
            // pointing sideways.
            AddVertex(mesh, {0.5f * around.x, y, 0.5f * around.y}, normal,
                      Vector2{0.5f} + 0.5f * around);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            const std::uint32_t here = centre + 1 + s;
            // The rim runs from +X towards +Z, and X x Z is -Y. That order suits the bottom cap;
            // the top one needs it reversed.
            if (y > 0.0f) {
                AddTriangle(mesh, centre, here + 1, here);
            } else {
                AddTriangle(mesh, centre, here, here + 1);
            }
        }
    }
    return mesh;
}

Mesh BuildPlane() {
    constexpr int kCells = PrimitiveMeshes::kPlaneCells;
    constexpr float kSize = 10.0f;
    Mesh mesh;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            // Neighbouring cells share corners: 11 x 11 = 121 vertices, from x = -5 at i = 0 to x
            // = 5 at i = 10.
            const Vector2 uv{static_cast<float>(i) / kCells, static_cast<float>(j) / kCells};
            AddVertex(mesh, {(uv.x - 0.5f) * kSize, 0.0f, (uv.y - 0.5f) * kSize}, kUp, uv);
        }
    }
    const auto stride = static_cast<std::uint32_t>(kCells + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kCells); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kCells); ++i) {
            const std::uint32_t a = j * stride + i;
            const std::uint32_t b = a + 1;       // +X
            const std::uint32_t d = a + stride;  // +Z
            const std::uint32_t c = d + 1;
            // (c - a) x (b - a) comes down to +Z x +X, which is +Y, the plane's normal.
            AddTriangle(mesh, a, c, b);
            AddTriangle(mesh, a, d, c);
        }
    }
    return mesh;
}

Mesh BuildQuad() {
    const Vector3 normal = -kForward;
    Mesh mesh;
    AddVertex(mesh, {-0.5f, -0.5f, 0.0f}, normal, {0.0f, 0.0f});
    AddVertex(mesh, {0.5f, -0.5f, 0.0f}, normal, {1.0f, 0.0f});
    AddVertex(mesh, {0.5f, 0.5f, 0.0f}, normal, {1.0f, 1.0f});
    AddVertex(mesh, {-0.5f, 0.5f, 0.0f}, normal, {0.0f, 1.0f});
    // (1, 1, 0) x (1, 0, 0) is (0, 0, -1), so the quad faces -Z.
    AddTriangle(mesh, 0, 2, 1);
    AddTriangle(mesh, 0, 3, 2);
    return mesh;
}

}  // namespace

Mesh PrimitiveMeshes::Build(PrimitiveType type) {
    Mesh mesh;
    switch (type) {
        case PrimitiveType::None:
            // Leaves an empty mesh, which still gets its name and zero bounds below.
            break;
        case PrimitiveType::Cube:
            mesh = BuildCube();
            break;
        case PrimitiveType::Sphere:
            mesh = BuildSphere();
            break;
        case PrimitiveType::Capsule:
            mesh = BuildCapsule();
            break;
        case PrimitiveType::Cylinder:
            mesh = BuildCylinder();
            break;
        case PrimitiveType::Plane:
            mesh = BuildPlane();
            break;
        case PrimitiveType::Quad:
            mesh = BuildQuad();
            break;
    }
    mesh.name = std::string(PrimitiveTypeName(type));
    mesh.RecalculateBounds();
    return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Get(PrimitiveType type) {
    // Built together on first use; the local static makes that safe from any thread.
    static const auto cache = [] {
        std::array<std::shared_ptr<const Mesh>, kPrimitiveTypeNames.size()> built{};
        // Entry 0 is PrimitiveType::None and stays null. The cast relies on the enum and
        // kPrimitiveTypeNames having the same order and length.
        for (std::size_t i = 1; i < built.size(); ++i) {
            built[i] = std::make_shared<const Mesh>(Build(static_cast<PrimitiveType>(i)));
        }
        return built;
    }();
    const auto index = static_cast<std::size_t>(type);
    // A value outside the enum gives null instead of reading past the table.
    return index < cache.size() ? cache[index] : nullptr;
}

}  // namespace engine
