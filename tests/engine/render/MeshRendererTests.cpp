/*
 * Checks when a renderer draws with the material it shares and when with a copy of its own. The
 * fixture loads one shared material and hands it to each cube; the tests then call OwnMaterial to
 * make the copy and follow it through the draw list, through cloning and through setting the
 * shared material again.
 */
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneDrawList.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class OwnMaterials : public testsupport::EngineTest {
  protected:
    OwnMaterials() {
        // Clones are read back through the component registry.
        engine::RegisterRenderComponents();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/render/fixtures");
        // Loaded after the root is set, since the path depends on it. The colour is fixed to a
        // grey of 0.2 so that a tint made on a copy stands out from it.
        shared_ = engine::Assets::Load<Material>("materials/Sky.material.json");
        shared_->SetColor("_Color", {0.2f, 0.2f, 0.2f, 1.0f});
    }

    // Gives the object a mesh as well as the shared material, so that it can turn up in a draw
    // list.
    MeshRenderer& AddCube(const char* name, float x) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition({x, 0, 0});
        object.AddComponent<engine::MeshFilter>().SetPrimitive(engine::PrimitiveType::Cube);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(shared_);
        return renderer;
    }

    std::shared_ptr<Material> shared_;
};

TEST_F(OwnMaterials, TheFirstReadCopiesAndAColourSetOnItShowsOnThatRendererOnly) {
    // The camera stands 10 units back and looks along +z, which puts the cubes at x = -1 and x = 1
    // inside its view when the draw list is gathered.
    engine::SceneObject& camera = Create("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::CameraBrain>();
    MeshRenderer& tinted = AddCube("Tinted", -1.0f);
    MeshRenderer& plain = AddCube("Plain", 1.0f);

    // Has to be asked before OwnMaterial, because that call is what makes the copy.
    EXPECT_FALSE(tinted.HasOwnMaterial());
    const std::shared_ptr<Material> own = tinted.OwnMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared_);
    EXPECT_EQ(own->Shader(), shared_->Shader());
    EXPECT_FLOAT_EQ(own->GetFloat("_Exposure"), shared_->GetFloat("_Exposure"));
    EXPECT_EQ(tinted.OwnMaterial(), own) << "one copy per renderer";
    EXPECT_EQ(tinted.SharedMaterial(), own) << "the renderer draws with its copy";

    own->SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(shared_->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(plain.SharedMaterial(), shared_);
    EXPECT_FALSE(plain.HasOwnMaterial());

    engine::SceneDrawList list;
    list.Gather(200, 200);
    ASSERT_EQ(list.Instances().size(), 2u);
    // A multiset makes the check independent of the order in which the cubes are listed, and would
    // keep two equal reds as two entries. The values are compared exactly: 0.2 comes from the
    // shared material, 1.0 from the tinted copy.
    std::multiset<float> reds;
    for (const auto& instance : list.Instances()) {
        reds.insert(instance.color[0]);
    }
    EXPECT_EQ(reds, (std::multiset<float>{0.2f, 1.0f}));
}

TEST_F(OwnMaterials, SettingTheSharedMaterialDropsTheCopyAndClonesCarryTheShared) {
    MeshRenderer& renderer = AddCube("Tinted", 0.0f);
    renderer.OwnMaterial()->SetColor("_Color", Color::White());

    // Cloned while the original holds its white copy, so a clone that picked up the copy would
    // fail the checks below.
    engine::SceneObject* clone = engine::Instantiate(renderer.Owner());
    ASSERT_NE(clone, nullptr);
    MeshRenderer* cloned = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->SharedMaterial(), shared_) << "what the file of the original holds";
    EXPECT_FALSE(cloned->HasOwnMaterial());
    EXPECT_TRUE(renderer.HasOwnMaterial()) << "writing the original leaves its copy";

    // Setting the very same shared material still discards the copy. The next OwnMaterial call
    // copies the shared one again, so the colour is the grey of 0.2 and not the white set earlier.
    renderer.SetSharedMaterial(shared_);
    EXPECT_FALSE(renderer.HasOwnMaterial());
    EXPECT_NE(renderer.OwnMaterial()->GetColor("_Color"), Color::White()) << "a fresh copy";
}

TEST_F(OwnMaterials, ARendererWithoutMaterialsGetsAnEmptyOneOfItsOwn) {
    auto& renderer = Create("Bare").AddComponent<MeshRenderer>();
    // With nothing to copy, the call creates a material without colours and enters it in the
    // renderer's list, which then has one entry.
    const std::shared_ptr<Material> own = renderer.OwnMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Colors().empty());
    EXPECT_EQ(renderer.SharedMaterials().size(), 1u);
    EXPECT_EQ(renderer.SharedMaterial(), own);

    engine::SceneObject* clone = engine::Instantiate(renderer.Owner());
    ASSERT_NE(clone, nullptr);
    // The created material stays with its renderer: the clone starts with an empty list, not with
    // a null or shared entry.
    EXPECT_TRUE(clone->GetComponent<MeshRenderer>()->SharedMaterials().empty());
}

}  // namespace
