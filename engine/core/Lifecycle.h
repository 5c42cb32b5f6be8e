#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Object;
class SceneObject;
class Transform;

// Runs the components' hooks: keeps the live components of each per-frame pass (those whose
// type overrides its hook) in the order they became live, the ones waiting for their first
// frame, and the destroys deferred to the end of the frame.
class Lifecycle {
  public:
    // Recomputes the active-in-hierarchy state of an object tree and runs the creation,
    // enable and disable hooks that the change calls for.
    static void Refresh(SceneObject& root);
    static void RefreshComponent(Component& component);
    // Tells the object's components that its parent or sibling order changed.
    static void HierarchyChanged(SceneObject& object, Transform* previousParent);

    static void RunFirstFrames();
    static void RunPhysicsStep();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDeferredDestroys();

    // Defers destruction to the end of the frame.
    static void RequestDestroy(SceneObject& object);
    static void RequestDestroy(Component& component);
    // Destroys an object tree now: disable hooks, destroy hooks, then the memory.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    static void Reset();

  private:
    static void SetLive(Component& component, bool live);
    static void JoinPasses(Component& component);
    static void LeavePasses(Component& component);
    // The destroy hook, then the component's token and subscriptions end.
    static void EndComponent(Component& component);
    static void CollectTree(SceneObject& object, std::vector<SceneObject*>& out);
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace engine
