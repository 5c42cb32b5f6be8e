/*
 * Builds small scenes of cameras and primitive meshes and checks what SceneDrawList makes of them:
 * which camera counts as the main one, which meshes are drawn and in what order. The fixture's
 * helpers put objects into the scene, one Gather call with a view size in pixels fills the list,
 * and the tests then read the opaque and see-through draws, the per-instance data and the culled
 * count. A draw refers to its data by an index into the instances, so that index is checked along
 * with the order. The parameterized suite at the end needs no scene and compares low-detail round
 * meshes with the full ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/cameras/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneDrawList.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::SceneDrawList;
using engine::Vector3;

class SceneDrawListTest : public testsupport::EngineTest {
  protected:
    // With the default position the world origin lies 10 units ahead, since the camera looks along
    // +Z: a mesh at z = 20 is 30 units away and one at z = -30 is behind. The reference is
    // returned after a second component may have joined the object, so it relies on components
    // keeping their address.
    Camera& AddCamera(const char* name, bool brain, Vector3 position = {0, 0, -10}) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        if (brain) {
            object.AddComponent<engine::CameraBrain>();
        }
        return camera;
    }

    // Every object gets a material of its own, so a test can change the shader of one mesh without
    // touching the others. The alpha goes into _Color, where 0.5 makes the mesh see-through and 0
    // keeps it from being drawn. The object comes back so that callers can deactivate it, scale it
    // or reach its components.
    engine::SceneObject& AddMesh(const char* name, Vector3 position,
                                 engine::PrimitiveType shape = engine::PrimitiveType::Cube,
                                 float alpha = 1.0f) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>().SetPrimitive(shape);
        auto material = std::make_shared<engine::Material>("Orv/Lit");
        material->SetColor("_Color", {0.5f, 0.5f, 0.5f, alpha});
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }

    SceneDrawList list_;
};

TEST_F(SceneDrawListTest, TheCameraWithABrainIsTheMainOneElseTheFirstLiveCamera) {
    EXPECT_EQ(SceneDrawList::FindMainCamera(), nullptr);
    Camera& plain = AddCamera("Plain", false);
    EXPECT_EQ(SceneDrawList::FindMainCamera(), &plain);
    Camera& braced = AddCamera("Braced", true);
    EXPECT_EQ(SceneDrawList::FindMainCamera(), &braced) << "a brain wins over scene order";

    // Two rules are told apart from here on: turning off the brain removes the preference but
    // leaves the camera live, so the earlier camera wins, and the same camera is found again once
    // it is the last one live.
    braced.Owner().GetComponent<engine::CameraBrain>()->SetEnabled(false);
    EXPECT_EQ(SceneDrawList::FindMainCamera(), &plain) << "a disabled brain does not count";
    plain.SetEnabled(false);
    EXPECT_EQ(SceneDrawList::FindMainCamera(), &braced) << "a disabled camera is skipped";
    braced.Owner().SetActive(false);
    EXPECT_EQ(SceneDrawList::FindMainCamera(), nullptr);

    list_.Gather(100, 100);
    EXPECT_EQ(list_.MainCamera(), nullptr);
}

TEST_F(SceneDrawListTest, OnlyLiveMeshesInsideTheViewAreDrawn) {
    AddCamera("Camera", true);
    AddMesh("Shown", {0, 0, 0});
    AddMesh("Inactive", {0, 0, 0}).SetActive(false);
    AddMesh("Disabled", {0, 0, 0}).GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    AddMesh("NoMesh", {0, 0, 0}, engine::PrimitiveType::None);
    AddMesh("Invisible", {0, 0, 0}, engine::PrimitiveType::Cube, 0.0f);
    AddMesh("Behind", {0, 0, -30});
    AddMesh("FarLeft", {-200, 0, 0});
    // The pixel figures in the level-of-detail test below mean a half height of about 5.8 units at
    // a distance of 10. This view is twice as wide as high, so it ends about 11.5 units to the
    // side there. The centre at 12 is outside, but the cube starts at 11.5 and its far corners are
    // well inside, so culling by the centre alone would lose it.
    AddMesh("EdgeOfView", {12.0f, 0, 0});

    list_.Gather(200, 100);
    ASSERT_NE(list_.MainCamera(), nullptr);
    EXPECT_EQ(list_.Opaque().size(), 2u) << "Shown, and EdgeOfView whose cube reaches into view";
    EXPECT_EQ(list_.Transparent().size(), 0u);
    // Behind and FarLeft make up the two. The inactive, disabled, mesh-less and fully transparent
    // objects are left out for other reasons and must not be counted here.
    EXPECT_EQ(list_.CulledCount(), 2u);
    EXPECT_EQ(list_.Instances().size(), 2u);
}

TEST_F(SceneDrawListTest, OpaqueDrawsRunByMeshAndSeeThroughOnesGoFarToNear) {
    AddCamera("Camera", true);
    const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Cube,
                                            engine::PrimitiveType::Sphere};
    // The shapes alternate, so in scene order the mesh changes at every step, and one run per mesh
    // comes about only if the list regroups the draws.
    for (int i = 0; i < 6; ++i) {
        AddMesh("Opaque", {static_cast<float>(i % 3), 0, 0}, shapes[i % 2]);
    }
    AddMesh("Near", {0, 0, 0}, engine::PrimitiveType::Cube, 0.5f);
    AddMesh("Far", {0, 0, 20}, engine::PrimitiveType::Cube, 0.5f);
    AddMesh("Middle", {0, 0, 10}, engine::PrimitiveType::Cube, 0.5f);

    list_.Gather(100, 100);
    const auto& opaque = list_.Opaque();
    ASSERT_EQ(opaque.size(), 6u);
    std::set<const engine::Mesh*> finished;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        const engine::Mesh* mesh = opaque[i].mesh->get();
        if (i > 0 && opaque[i - 1].mesh->get() != mesh) {
            finished.insert(opaque[i - 1].mesh->get());
        }
        EXPECT_EQ(finished.count(mesh), 0u) << "draw " << i << " returns to a finished mesh";
        EXPECT_EQ(opaque[i].instance, i) << "instances follow the draw order";
    }
    const auto& seeThrough = list_.Transparent();
    ASSERT_EQ(seeThrough.size(), 3u);
    EXPECT_GT(seeThrough[0].depth, seeThrough[1].depth);
    EXPECT_GT(seeThrough[1].depth, seeThrough[2].depth);
    // The six opaque draws take instances 0 to 5, so the farthest see-through mesh, 30 units from
    // the camera, gets number 6. The alpha read there shows that the instance data follows the
    // same order.
    EXPECT_EQ(seeThrough[0].instance, 6u);
    EXPECT_NEAR(list_.Instances()[6].color[3], 0.5f, 1e-6f);
}

TEST_F(SceneDrawListTest, OpaqueRunsGoNearToFarAndWhatReachesFarthestLast) {
    AddCamera("Camera", true);
    // A wide ground under everything, whose middle is nearer than the far boxes.
    AddMesh("Ground", {0, -1, 5}, engine::PrimitiveType::Plane)
        .GetTransform()
        .SetLocalScale({4.0f, 1.0f, 4.0f});
    for (const float z : {12.0f, 0.0f, 6.0f}) {
        AddMesh("Box", {0, 0, z});
    }
    AddMesh("Ball", {2, 0, 3}, engine::PrimitiveType::Sphere);

    list_.Gather(100, 100);
    const auto& opaque = list_.Opaque();
    ASSERT_EQ(opaque.size(), 5u);
    EXPECT_EQ(opaque.back().mesh->get(),
              engine::PrimitiveMeshes::Get(engine::PrimitiveType::Plane).get())
        << "the ground reaches farthest back";
    // How far back each run reaches, in draw order.
    std::vector<float> runReaches;
    // A run's reach is the largest among its draws, and runs are ordered by it rather than by
    // their nearest draw. The nearest box is closer than the ball, yet the box at z = 12 reaches
    // past the ball at z = 3, so the ball's run is expected first. The first draw goes to the else
    // branch, so back() is never called on an empty vector.
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        if (i > 0 && opaque[i].SameRun(opaque[i - 1])) {
            EXPECT_LT(opaque[i - 1].depth, opaque[i].depth) << "draw " << i;
            runReaches.back() = std::max(runReaches.back(), opaque[i].reach);
        } else {
            runReaches.push_back(opaque[i].reach);
        }
    }
    EXPECT_EQ(runReaches.size(), 3u) << "boxes, the ball and the ground";
    EXPECT_TRUE(std::is_sorted(runReaches.begin(), runReaches.end()));
}

TEST_F(SceneDrawListTest, EachShadingOfOneMeshIsARunOfItsOwn) {
    AddCamera("Camera", true);
    // The mesh is the same throughout, so the shader alone decides the runs. The two lit cubes are
    // first and last in the scene and have to come together: four draws in three runs.
    const char* shaders[] = {"Orv/Lit", "Orv/Water", "Orv/Unlit", "Orv/Lit"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& object = AddMesh("Cube", {static_cast<float>(i), 0, 0});
        object.GetComponent<engine::MeshRenderer>()->SharedMaterials()[0]->SetShader(shaders[i]);
    }

    list_.Gather(100, 100);
    const auto& opaque = list_.Opaque();
    ASSERT_EQ(opaque.size(), 4u);
    std::multiset<engine::Shading> shadings;
    std::size_t runs = 1;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        shadings.insert(opaque[i].shading);
        runs += i > 0 && !opaque[i].SameRun(opaque[i - 1]) ? 1 : 0;
    }
    EXPECT_EQ(runs, 3u);
    EXPECT_EQ(shadings.count(engine::Shading::Lit), 2u);
    EXPECT_EQ(shadings.count(engine::Shading::Water), 1u);
    EXPECT_EQ(shadings.count(engine::Shading::Unlit), 1u);
}

TEST_F(SceneDrawListTest, NormalsOfScaledAndMirroredMeshesStillFaceOut) {
    AddCamera("Camera", true);
    engine::SceneObject& stretched = AddMesh("Stretched", {0, 0, 0});
    stretched.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    engine::SceneObject& mirrored = AddMesh("Mirrored", {0, 0, 0});
    mirrored.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});

    list_.Gather(100, 100);
    ASSERT_EQ(list_.Instances().size(), 2u);
    int mirroredDraws = 0;
    for (const engine::MeshDraw& draw : list_.Opaque()) {
        const engine::MeshInstanceData& data = list_.Instances()[draw.instance];
        const glm::mat3 normal(data.normal[0], data.normal[1], data.normal[2], data.normal[3],
                               data.normal[4], data.normal[5], data.normal[6], data.normal[7],
                               data.normal[8]);
        const glm::mat3 model(glm::make_mat4(data.model));
        // The +X face's normal still points away from the middle, wherever the face went.
        EXPECT_GT(glm::dot(model * Vector3(0.5f, 0, 0), normal * Vector3(1, 0, 0)), 0.0f);
        // Normals stay perpendicular to the surface: a diagonal face of a stretched box.
        const Vector3 surfaceDirection = model * Vector3(1, -1, 0);
        // For the scale (4, 1, 1) the surface direction becomes (4, -1, 0), and the normal has to
        // become (0.25, 1, 0) or a multiple of it: 4 * 0.25 - 1 = 0. Transforming the normal with
        // the model matrix itself would give (4, 1, 0) and a product of 15.
        const Vector3 faceNormal = normal * Vector3(1, 1, 0);
        EXPECT_NEAR(glm::dot(surfaceDirection, faceNormal), 0.0f, 1e-4f);
        mirroredDraws += draw.mirrored ? 1 : 0;
    }
    // One negative scale axis turns the winding round, so the mirrored draw must carry the flag
    // while the stretched one must not.
    EXPECT_EQ(mirroredDraws, 1);
}

TEST_F(SceneDrawListTest, RoundShapesFewPixelsWideUseCoarserMeshes) {
    AddCamera("Camera", true);
    // A unit sphere 10 units ahead is about 31 pixels in radius on a 720-pixel-high view, 15
    // at 20 units, 1.5 at 200.
    AddMesh("Near", {0, 0, 0}, engine::PrimitiveType::Sphere);
    AddMesh("Middle", {0, 0, 10}, engine::PrimitiveType::Sphere);
    AddMesh("Far", {0, 0, 190}, engine::PrimitiveType::Sphere);
    AddMesh("FarBox", {3, 0, 190}, engine::PrimitiveType::Cube);

    list_.Gather(1280, 720);
    ASSERT_EQ(list_.Opaque().size(), 4u);
    const auto full = engine::PrimitiveMeshes::Get(engine::PrimitiveType::Sphere);
    // Triangle counts are collected without regard to draw order, which is not under test here.
    // Finding exactly one of each also needs the three sphere meshes and the box to differ in
    // their counts.
    std::multiset<std::size_t> triangles;
    for (const engine::MeshDraw& draw : list_.Opaque()) {
        triangles.insert((*draw.mesh)->TriangleCount());
    }
    const auto& levels = engine::LowDetailMeshes::kLevels;
    const auto finer = engine::LowDetailMeshes::Build(engine::PrimitiveType::Sphere, levels[0]);
    const auto coarsest =
        engine::LowDetailMeshes::Build(engine::PrimitiveType::Sphere, levels.back());
    EXPECT_EQ(triangles.count(full->TriangleCount()), 1u) << "the near sphere keeps its detail";
    EXPECT_EQ(triangles.count(finer.TriangleCount()), 1u);
    EXPECT_EQ(triangles.count(coarsest.TriangleCount()), 1u);
    EXPECT_EQ(triangles.count(12u), 1u) << "a box has nothing to spare";
    EXPECT_LT(finer.TriangleCount() * 4, full->TriangleCount());
    EXPECT_LT(coarsest.TriangleCount(), finer.TriangleCount());
}

TEST_F(SceneDrawListTest, AThinCylinderIsCoarseByItsGirthHoweverTallItIs) {
    AddCamera("Camera", true);
    // 10 units ahead: 0.1 units of radius are about 6 pixels, 4 units of half height 250.
    AddMesh("Pole", {0, 0, 0}, engine::PrimitiveType::Cylinder)
        .GetTransform()
        .SetLocalScale({0.2f, 4.0f, 0.2f});

    list_.Gather(1280, 720);
    ASSERT_EQ(list_.Opaque().size(), 1u);
    // The level follows the 6 pixels of radius. Judged by the 250 pixels of half height, the pole
    // would keep its full mesh, as the near sphere does at 31.
    const auto coarsest = engine::LowDetailMeshes::Build(engine::PrimitiveType::Cylinder,
                                                         engine::LowDetailMeshes::kLevels.back());
    EXPECT_EQ((*list_.Opaque()[0].mesh)->TriangleCount(), coarsest.TriangleCount());
}

// The coarse shapes stand in for the built-in ones: same extent, normals out, wound the same.
class CoarseShapesMatchTheBuiltInOnes
    : public ::testing::TestWithParam<std::tuple<engine::PrimitiveType, std::size_t>> {};

TEST_P(CoarseShapesMatchTheBuiltInOnes, BoundsNormalsAndWinding) {
    const auto [type, level] = GetParam();
    const engine::Mesh coarse =
        engine::LowDetailMeshes::Build(type, engine::LowDetailMeshes::kLevels[level]);
    const engine::Mesh full = engine::PrimitiveMeshes::Build(type);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(coarse.boundsMin[axis], full.boundsMin[axis], 1e-4f);
        EXPECT_NEAR(coarse.boundsMax[axis], full.boundsMax[axis], 1e-4f);
    }
    // Has to stop the test on failure, since the loop reads two indices beyond i.
    ASSERT_EQ(coarse.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < coarse.indices.size(); i += 3) {
        const Vector3 a = coarse.positions[coarse.indices[i]];
        const Vector3 b = coarse.positions[coarse.indices[i + 1]];
        const Vector3 c = coarse.positions[coarse.indices[i + 2]];
        // The direction of the cross product follows from the corner order, so swapping two
        // corners turns its sign. It is compared with the sum of the corner normals; a triangle
        // without area gives zero and fails as well.
        const Vector3 facing = glm::cross(b - a, c - a);
        const Vector3 normal = coarse.normals[coarse.indices[i]] +
                               coarse.normals[coarse.indices[i + 1]] +
                               coarse.normals[coarse.indices[i + 2]];
        EXPECT_GT(glm::dot(facing, normal), 0.0f) << "triangle " << i / 3;
    }
}

// Combine pairs each of the three shapes with every level. Range stops before its end, so the
// indices run from 0 to size - 1, and a level added to kLevels is tested without a change here.
INSTANTIATE_TEST_SUITE_P(
    Round, CoarseShapesMatchTheBuiltInOnes,
    ::testing::Combine(::testing::Values(engine::PrimitiveType::Sphere,
                                         engine::PrimitiveType::Capsule,
                                         engine::PrimitiveType::Cylinder),
                       ::testing::Range(std::size_t{0}, engine::LowDetailMeshes::kLevels.size())));

}  // namespace
