/*
 * Checks how SpawnIgnoreList gathers tagged box colliders and answers whether a point lies in one
 * of them. Each test builds boxes in a scene, calls CollectIgnoreBoxes once and then queries
 * Contains. The cases cover parent scale and offset, inactive objects, a second scene, and a box
 * destroyed after it was listed.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/SpawnIgnoreList.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

class SpawnIgnoreBoxes : public testsupport::EngineTest {
  protected:
    engine::BoxCollider& AddTaggedBox(const std::string& name, Vector3 position,
                                      engine::Transform* parent = nullptr) {
        engine::SceneObject& object = Create(name);
        object.SetTag(std::string(SpawnIgnoreList::IgnoreTag));
        if (parent != nullptr) {
            object.GetTransform().SetParent(parent, false);
        }
        // The position is local, so under a scaled parent the box ends up elsewhere in the world.
        object.GetTransform().SetLocalPosition(position);
        return object.AddComponent<engine::BoxCollider>();
    }
};

TEST_F(SpawnIgnoreBoxes, ContainsTestsTheBoxesWorldBounds) {
    engine::SceneObject& parent = Create("Yard");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::BoxCollider& box = AddTaggedBox("Shed", {1, 0, 0}, &parent.GetTransform());
    // The parent at x 10 with scale 2 gives x = 10 + 2 * 1 = 12 and z = 2 * (0 + 1) = 2. With half
    // a size of 1, the bounds run over x 11 to 13, y -1 to 1 and z 1 to 3.
    box.SetCenter({0, 0, 1});  // world centre (12, 0, 2), world size 2

    SpawnIgnoreList list;
    list.CollectIgnoreBoxes();
    EXPECT_TRUE(list.Contains({12, 0, 2}));
    EXPECT_TRUE(list.Contains({13, 1, 3})) << "a corner is inside";
    EXPECT_FALSE(list.Contains({13.01f, 0, 2}));
    EXPECT_FALSE(list.Contains({1, 0, 0})) << "the local placement is not the world one";
    EXPECT_FALSE(list.Contains({12, 1.5f, 2})) << "the test is in three dimensions";
}

TEST_F(SpawnIgnoreBoxes, CollectsActiveTaggedBoxesAfterTheEditorOnes) {
    engine::SceneObject& editorObject = Create("EditorBox");
    auto& editorBox = editorObject.AddComponent<engine::BoxCollider>();
    auto& first = AddTaggedBox("First", {0, 0, 0});
    AddTaggedBox("Hidden", {5, 0, 0}).Owner().SetActive(false);
    engine::SceneObject& other = engine::SceneSystem::CreateScene("Other").CreateObject("Other");
    other.SetTag(std::string(SpawnIgnoreList::IgnoreTag));
    auto& inOtherScene = other.AddComponent<engine::BoxCollider>();

    SpawnIgnoreList list;
    // Put in before collecting and left untagged: it must keep its place at the front, with the
    // collected boxes appended behind it.
    list.boxColliders.emplace_back(&editorBox);
    list.CollectIgnoreBoxes();

    ASSERT_EQ(list.boxColliders.size(), 3u);
    EXPECT_EQ(list.boxColliders[0].Get(), &editorBox);
    EXPECT_EQ(list.boxColliders[1].Get(), &first);
    EXPECT_EQ(list.boxColliders[2].Get(), &inOtherScene);
    EXPECT_FALSE(list.Contains({5, 0, 0})) << "inactive tagged objects are passed over";
}

TEST_F(SpawnIgnoreBoxes, ABoxDestroyedSinceItWasListedNoLongerCounts) {
    engine::BoxCollider& box = AddTaggedBox("Crate", {0, 0, 0});
    SpawnIgnoreList list;
    list.CollectIgnoreBoxes();
    ASSERT_TRUE(list.Contains({0, 0, 0}));
    engine::Destroy(&box.Owner());
    // Destruction is deferred, so a frame has to pass. The list is not collected again, which
    // leaves its entry pointing at a box that is gone.
    Frame();
    EXPECT_FALSE(list.Contains({0, 0, 0}));
}

}  // namespace
