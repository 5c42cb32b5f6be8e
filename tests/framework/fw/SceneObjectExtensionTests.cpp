/*
 * Checks the SceneObjectExtension helpers for parenting, hierarchy queries and layers on a small
 * tree that the fixture builds anew for each test. The helpers accept scene objects or components,
 * and the calls switch between the two so that both kinds of overload are exercised. Null objects,
 * bad child indices and unknown layers must throw, and the tests check that a refused parent or
 * layer change leaves the tree as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/fw/Errors.h"
#include "framework/fw/SceneObjectExtension.h"
#include "support/EngineTest.h"

namespace OrvFramework::Fw {
namespace {

using engine::SceneObject;
using engine::Vector3;
using S = SceneObjectExtension;

// Compares by distance, so rounding spread over the three axes is held to one tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f);
}

// root -> a -> a1, root -> b
class SceneObjectExtensionTest : public testsupport::EngineTest {
  protected:
    SceneObjectExtensionTest()
        : root_(Create("Root")), a_(Create("A")), a1_(Create("A1")), b_(Create("B")) {
        a_.GetTransform().SetParent(&root_.GetTransform());
        a1_.GetTransform().SetParent(&a_.GetTransform());
        b_.GetTransform().SetParent(&root_.GetTransform());
        // A name's place in the list is its layer number: Player is 2 and Trash is 3.
        engine::Layers::SetNames({"Default", "", "Player", "Trash"});
    }

    SceneObject& root_;
    SceneObject& a_;
    SceneObject& a1_;
    SceneObject& b_;
};

TEST_F(SceneObjectExtensionTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    SceneObject& holder = Create("Holder");
    holder.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    SceneObject& item = Create("Item");
    item.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});

    // Without the flag the world placement is kept, so under a holder at x = 5 the local x becomes
    // 1 - 5 = -4. The next call passes false and carries that local (-4, 1, 1) over to the new
    // parent unchanged.
    S::SetParent(&item, &holder);
    EXPECT_EQ(item.GetTransform().Parent(), &holder.GetTransform());
    ExpectNear(item.GetTransform().Position(), {1.0f, 1.0f, 1.0f});

    S::SetParent(&item.GetTransform(), &root_.GetTransform(), false);
    EXPECT_EQ(S::GetParentObject(&item), &root_);
    ExpectNear(item.GetTransform().LocalPosition(), {-4.0f, 1.0f, 1.0f});

    S::SetParent(&item, &holder.GetTransform(), true);
    S::SetParent(&item.GetTransform(), &a_, true);
    EXPECT_EQ(S::GetParentObject(&item.GetTransform()), &a_);
    // The cast picks the overload, as a bare nullptr would fit more than one. The throw must leave
    // the old parent in place.
    EXPECT_THROW(S::SetParent(&item, static_cast<SceneObject*>(nullptr)), NullReferenceError);
    EXPECT_EQ(S::GetParentObject(&item), &a_);
}

TEST_F(SceneObjectExtensionTest, HierarchyQueries) {
    EXPECT_TRUE(S::HasChild(&root_));
    EXPECT_FALSE(S::HasChild(&a1_.GetTransform()));
    EXPECT_TRUE(S::HasParent(&a1_));
    EXPECT_FALSE(S::HasParent(&root_.GetTransform()));
    EXPECT_EQ(S::GetParentObject(&root_), nullptr);
    EXPECT_EQ(S::GetRootObject(&a1_), &root_);
    EXPECT_EQ(S::GetRootObject(&root_.GetTransform()), &root_);
    EXPECT_EQ(S::GetChildObject(&root_, 0), &a_);
    EXPECT_EQ(S::GetChildObject(&root_.GetTransform(), 1), &b_);
}

class SceneObjectExtensionChildIndex : public SceneObjectExtensionTest,
                                       public ::testing::WithParamInterface<int> {};

// Root has two children, so 2 is the first index past the end; a1 has none, so even 0 is out of
// range.
TEST_P(SceneObjectExtensionChildIndex, OutsideTheChildrenIsOutOfRange) {
    EXPECT_THROW(S::GetChildObject(&root_, GetParam()), std::out_of_range);
    EXPECT_THROW(S::GetChildObject(&a1_.GetTransform(), 0), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(BadIndices, SceneObjectExtensionChildIndex,
                         ::testing::Values(-1, 2, 1000));

TEST_F(SceneObjectExtensionTest, LayersByNameAndNumberThroughTheWholeTree) {
    S::SetLayer(&b_, "Player");
    EXPECT_EQ(b_.Layer(), 2);

    S::SetLayerRecursively(&root_, "Trash");
    for (SceneObject* object : {&root_, &a_, &a1_, &b_}) {
        EXPECT_EQ(object->Layer(), 3) << object->Name();
    }
    // Covers a_ and its child but not the sibling b_, which keeps layer 3 from the call before.
    S::SetLayerRecursively(&a_.GetTransform(), 2);
    EXPECT_EQ(a_.Layer(), 2);
    EXPECT_EQ(a1_.Layer(), 2);
    EXPECT_EQ(b_.Layer(), 3);
}

TEST_F(SceneObjectExtensionTest, UnknownLayersChangeNothing) {
    // Puts the whole tree on one known layer first, so a call that changed some objects before it
    // threw would be noticed.
    S::SetLayerRecursively(&root_, 3);
    EXPECT_THROW(S::SetLayer(&a_, "Water"), std::invalid_argument);
    EXPECT_THROW(S::SetLayerRecursively(&root_, "Water"), std::invalid_argument);
    // Layer numbers run from 0 to 31. A bad number is out_of_range, while an unknown name is
    // invalid_argument.
    EXPECT_THROW(S::SetLayerRecursively(&root_, 32), std::out_of_range);
    EXPECT_THROW(S::SetLayerRecursively(&root_, -1), std::out_of_range);
    for (SceneObject* object : {&root_, &a_, &a1_, &b_}) {
        EXPECT_EQ(object->Layer(), 3) << object->Name();
    }
}

TEST_F(SceneObjectExtensionTest, NullObjectsAreNullReferences) {
    // Typed null pointers choose between the scene object and the component overloads, which a
    // plain nullptr could not do.
    SceneObject* none = nullptr;
    engine::Component* noComponent = nullptr;
    EXPECT_THROW(S::HasChild(none), NullReferenceError);
    EXPECT_THROW(S::GetRootObject(noComponent), NullReferenceError);
    EXPECT_THROW(S::GetChildObject(none, 0), NullReferenceError);
    EXPECT_THROW(S::SetLayer(noComponent, "Player"), NullReferenceError);
    EXPECT_THROW(S::SetParent(none, &root_), NullReferenceError);
}

}  // namespace
}  // namespace OrvFramework::Fw
