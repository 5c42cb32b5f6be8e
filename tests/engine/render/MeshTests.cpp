/*
 * Checks the geometry of the built-in shapes and how a mesh filter picks one by name from an
 * object file. Each shape is run through two tests, one comparing counts and bounds with a table
 * and one walking its vertices and triangles. The rest check that a shape is shared between
 * callers and that building objects from JSON resolves a known name and reports an unknown one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistration.h"
#include "support/EngineTest.h"

namespace {

using engine::Mesh;
using engine::PrimitiveMeshes;
using engine::PrimitiveType;
using engine::Vector3;

struct ShapeCase {
    PrimitiveType type;
    std::size_t vertices;
    std::size_t triangles;
    Vector3 size;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << engine::PrimitiveTypeName(c.type);
}

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

constexpr std::size_t kSeg = PrimitiveMeshes::kRoundSegments;
constexpr std::size_t kRings = PrimitiveMeshes::kSphereRings;
// Vertex rows of a capsule from pole to pole. Each cap has one row more than its rings, and the
// caps do not share a row; with 4 rings per cap that makes 2 * 5 = 10 rows.
constexpr std::size_t kCapRows = 2 * (PrimitiveMeshes::kCapsuleCapRings + 1);
constexpr std::size_t kCells = PrimitiveMeshes::kPlaneCells;

// A row around a round shape has one vertex more than it has segments, and a band touching a pole
// has one triangle per segment instead of two. With 8 segments and 4 rings a sphere would have 5 *
// 9 = 45 vertices and 2 * 8 * 3 = 48 triangles. The cylinder adds two caps of kSeg + 2 vertices to
// its two side rows.
INSTANTIATE_TEST_SUITE_P(
    PrimitiveMeshes, PrimitiveShapes,
    ::testing::Values(
        ShapeCase{PrimitiveType::Cube, 24, 12, {1, 1, 1}},
        ShapeCase{
            PrimitiveType::Sphere, (kRings + 1) * (kSeg + 1), 2 * kSeg*(kRings - 1), {1, 1, 1}},
        ShapeCase{PrimitiveType::Capsule, kCapRows*(kSeg + 1), 2 * kSeg*(kCapRows - 2), {1, 2, 1}},
        ShapeCase{PrimitiveType::Cylinder, 2 * (kSeg + 1) + 2 * (kSeg + 2), 4 * kSeg, {1, 2, 1}},
        ShapeCase{
            PrimitiveType::Plane, (kCells + 1) * (kCells + 1), 2 * kCells* kCells, {10, 0, 10}},
        ShapeCase{PrimitiveType::Quad, 4, 2, {1, 1, 0}}),
    [](const auto& info) { return std::string(engine::PrimitiveTypeName(info.param.type)); });

TEST_P(PrimitiveShapes, CountsAndUnitSize) {
    const ShapeCase& c = GetParam();
    const auto mesh = PrimitiveMeshes::Get(c.type);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->normals.size(), c.vertices);
    EXPECT_EQ(mesh->uvs.size(), c.vertices);
    EXPECT_EQ(mesh->indices.size(), 3 * c.triangles);
    // The shapes are centred on the origin, and the flat ones must measure zero on one axis: y for
    // the plane, z for the quad.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->BoundsSize()[axis], c.size[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(mesh->BoundsCenter()[axis], 0.0f, 1e-5f) << "axis " << axis;
    }
}

// Every index names a vertex, no triangle is degenerate, normals are unit length, uvs lie in
// 0..1, and each triangle's winding agrees with the normals of its corners.
TEST_P(PrimitiveShapes, TrianglesAreWellFormedAndWoundOutward) {
    const Mesh& mesh = *PrimitiveMeshes::Get(GetParam().type);
    for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
        EXPECT_NEAR(glm::length(mesh.normals[v]), 1.0f, 1e-5f) << "vertex " << v;
        EXPECT_GE(mesh.uvs[v].x, 0.0f);
        EXPECT_LE(mesh.uvs[v].x, 1.0f);
        EXPECT_GE(mesh.uvs[v].y, 0.0f);
        EXPECT_LE(mesh.uvs[v].y, 1.0f);
    }
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const std::uint32_t a = mesh.indices[3 * t];
        const std::uint32_t b = mesh.indices[3 * t + 1];
        const std::uint32_t c = mesh.indices[3 * t + 2];
        // Ends the test on a bad index before it is used to read positions and normals.
        ASSERT_LT(std::max({a, b, c}), mesh.VertexCount()) << "triangle " << t;
        // The cross product's length is twice the triangle's area, so a length near zero means a
        // degenerate triangle. Its direction follows from the order of the corners, so swapping
        // two of them flips it.
        const Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                        mesh.positions[c] - mesh.positions[a]);
        ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << t << " is degenerate";
        // On rounded shapes the corner normals differ from the face direction, so their sum is
        // used and only the sign of the dot product counts. Neither vector needs unit length for
        // that.
        const Vector3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t << " is wound inward";
    }
}

// Compares what Get returns, not the contents, so two equal meshes built separately would fail.
// None has no shape and gives null.
TEST(PrimitiveMeshes, EachShapeIsBuiltOnceAndShared) {
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Cube), PrimitiveMeshes::Get(PrimitiveType::Cube));
    EXPECT_NE(PrimitiveMeshes::Get(PrimitiveType::Cube), PrimitiveMeshes::Get(PrimitiveType::Quad));
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::None), nullptr);
}

class MeshFilterFile : public testsupport::EngineTest {
  protected:
    // Registered before Build runs, since the JSON names its component by type.
    MeshFilterFile() { engine::RegisterRenderComponents(); }

    // The argument is pasted into the JSON as it stands, so a mesh name has to bring its own
    // quotes, as in "plane" with the quotes included.
    engine::BuiltObjects Build(const char* mesh) {
        return engine::BuildObjects(
            nlohmann::json::parse(std::string(R"({"objects": [{"name": "Water", "components": [
                {"type": "MeshFilter", "mesh": )") +
                                  mesh + "}]}]}"),
            "mesh.json");
    }
};

TEST_F(MeshFilterFile, NamesTheSharedShapeAndRejectsUnknownOnes) {
    engine::BuiltObjects built = Build(R"("plane")");
    // Stops here with the build error as the message, because the next line reads the first root.
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto* filter = built.roots[0]->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(filter->Primitive(), PrimitiveType::Plane);
    EXPECT_EQ(filter->SharedMesh(), PrimitiveMeshes::Get(PrimitiveType::Plane));

    const engine::BuiltObjects wrong = Build(R"("teapot")");
    EXPECT_FALSE(wrong.Ok());
    EXPECT_NE(wrong.error.find("unknown mesh \"teapot\""), std::string::npos) << wrong.error;
}

}  // namespace
