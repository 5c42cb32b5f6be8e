#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/CancellationToken.h"
#include "engine/core/Lifecycle.h"
#include "support/EngineTest.h"

namespace {

using engine::CancellationToken;

// Runs a check from its destruction hook, while the destroy of its tree is under way.
class DestroyProbe : public engine::Behaviour {
    ORV_COMPONENT(DestroyProbe)

  public:
    std::function<void()> onDestroy;

  protected:
    void OnDestroy() override {
        if (onDestroy) {
            onDestroy();
        }
    }
};

using DestroyToken = testsupport::EngineTest;

TEST_F(DestroyToken, IsCancelledAtTheEndOfTheFrameNotAtTheCall) {
    engine::SceneObject& object = Create("Object");
    DestroyProbe& component = object.AddComponent<DestroyProbe>();
    const CancellationToken objectToken = object.DestroyToken();
    const CancellationToken componentToken = component.DestroyToken();
    engine::Destroy(&object);
    EXPECT_FALSE(objectToken.IsCancellationRequested());
    EXPECT_FALSE(componentToken.IsCancellationRequested());
    Frame();
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    EXPECT_TRUE(componentToken.IsCancellationRequested());
}

TEST_F(DestroyToken, OfAComponentDestroyedAloneLeavesItsObjectsAlone) {
    engine::SceneObject& object = Create("Object");
    DestroyProbe& component = object.AddComponent<DestroyProbe>();
    const CancellationToken componentToken = component.DestroyToken();
    engine::Destroy(&component);
    Frame();
    EXPECT_TRUE(componentToken.IsCancellationRequested());
    EXPECT_FALSE(object.DestroyToken().IsCancellationRequested());
}

// The tokens are made on first request: one first asked for once its owner's destroy has
// cancelled it must read cancelled too.
TEST_F(DestroyToken, FirstAskedForAfterItsCancellationReadsCancelled) {
    engine::SceneObject& parent = Create("Parent");
    DestroyProbe& first = parent.AddComponent<DestroyProbe>();
    DestroyProbe& second = parent.AddComponent<DestroyProbe>();
    engine::SceneObject& child = Create("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    DestroyProbe& childProbe = child.AddComponent<DestroyProbe>();
    // Read inside the hooks: once the memory goes, every token reads cancelled anyway.
    std::optional<bool> firstCancelled;
    std::optional<bool> parentCancelled;
    // The parent's components end before the parent's token is cancelled, and the child's after.
    second.onDestroy = [&] { firstCancelled = first.DestroyToken().IsCancellationRequested(); };
    childProbe.onDestroy = [&] {
        parentCancelled = parent.DestroyToken().IsCancellationRequested();
    };
    engine::Destroy(&parent);
    Frame();
    EXPECT_EQ(firstCancelled, true);
    EXPECT_EQ(parentCancelled, true);
}

}  // namespace
