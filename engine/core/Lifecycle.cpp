/*
 * Drives components through creation, enabling, per-frame hooks and destruction. Refresh and
 * RefreshComponent compare the state a component should have with the one it has and call SetLive
 * on a difference; SetLive moves it in or out of the pass lists that the Run functions walk.
 * Destroy requests only mark and queue, and RunDeferredDestroys carries them out through
 * DestroyNow. One static LifecycleState, used without a lock, holds the lists and queues. Hooks
 * run through RunGuarded, so a std::exception from one is logged and the others still run.
 */
#include "engine/core/Lifecycle.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GuardedHook.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableList.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct LifecycleState {
    // The live components of each per-frame pass, in the order they became live: only those
    // whose type overrides the pass's hook.
    StableList<Component> physicsStep;
    StableList<Component> update;
    StableList<Component> lateUpdate;
    std::vector<Ref<Component>> firstFramePending;
    // The batch being walked. It is swapped with the pending list, so hooks can append there
    // without invalidating the loop.
    std::vector<Ref<Component>> firstFrameWork;
    // Ids rather than pointers, because a queued object may already be gone when its turn comes,
    // for example destroyed along with its parent.
    std::vector<ObjectId> destroyQueue;
    std::vector<ObjectId> destroyWork;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

// Compares addresses. The transform is the one component that joins no pass and cannot be
// destroyed apart from its object.
bool IsTransform(const Component& component) {
    return &component == &component.Owner().GetTransform();
}

}  // namespace

void Lifecycle::SetLive(Component& component, bool live) {
    // The flag and the pass lists change before the hook runs, so a hook that calls back into the
    // lifecycle finds the new state. Nothing here touches the component after its hook, which may
    // have destroyed it.
    component.live_ = live;
    if (live) {
        if (!IsTransform(component)) {
            JoinPasses(component);
        }
        RunGuarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        if (!IsTransform(component)) {
            LeavePasses(component);
        }
        RunGuarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::JoinPasses(Component& component) {
    LifecycleState& state = State();
    // Stored so that LeavePasses removes the component from exactly the lists it joined here.
    component.hooks_ = component.OverriddenFrameHooks();
    if (component.hooks_.physicsStep) {
        state.physicsStep.Add(component, component.physicsStepSlot_);
    }
    if (component.hooks_.update) {
        state.update.Add(component, component.updateSlot_);
    }
    if (component.hooks_.lateUpdate) {
        state.lateUpdate.Add(component, component.lateUpdateSlot_);
    }
    // A component enabled, disabled and enabled again before its first frame is queued twice; the
    // started_ check in RunFirstFrames skips the second entry.
    if (!component.started_) {
        state.firstFramePending.emplace_back(&component);
    }
}

void Lifecycle::LeavePasses(Component& component) {
    LifecycleState& state = State();
    if (component.hooks_.physicsStep) {
        state.physicsStep.Remove(component.physicsStepSlot_);
    }
    if (component.hooks_.update) {
        state.update.Remove(component.updateSlot_);
    }
    if (component.hooks_.lateUpdate) {
        state.lateUpdate.Remove(component.lateUpdateSlot_);
    }
}

void Lifecycle::RefreshComponent(Component& component) {
    const SceneObject& owner = component.Owner();
    if (!owner.activeInHierarchy_ || component.destroying_) {
        if (component.live_) {
            SetLive(component, false);
        }
        return;
    }
    // Creation does not look at enabled_: a disabled component on an active object gets OnCreate
    // now and OnEnable only once it is enabled. The flag is set before the hook, so a refresh from
    // inside it cannot create the component twice.
    if (!component.created_) {
        component.created_ = true;
        RunGuarded(component, "OnCreate", [&] { component.OnCreate(); });
        if (!owner.activeInHierarchy_ || component.destroying_) {
            return;  // the creation hook deactivated or destroyed its own object
        }
    }
    const bool shouldLive = component.enabled_;
    // If OnCreate itself led to a refresh, live_ may already match, and OnEnable does not run a
    // second time.
    if (shouldLive != component.live_) {
        SetLive(component, shouldLive);
    }
}

void Lifecycle::HierarchyChanged(SceneObject& object, Transform* previousParent) {
    // The size is read again on each round and access is by index, since a hook that adds a
    // component can make the vector reallocate.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        RunGuarded(component, "OnHierarchyChanged",
                   [&] { component.OnHierarchyChanged(previousParent); });
    }
}

// Works from parent to children, because each object derives its state from the activeInHierarchy_
// stored in its parent. An object with activeSelf_ set is still inactive under an inactive parent,
// outside a scene, or in a scene that is not loaded.
void Lifecycle::Refresh(SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    const bool parentActive = parent == nullptr || parent->Owner().activeInHierarchy_;
    const Scene* scene = object.GetScene();
    object.activeInHierarchy_ =
        object.activeSelf_ && parentActive && scene != nullptr && scene->IsLoaded();

    // Indices, not iterators: hooks may add components or children while this runs.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        RefreshComponent(*object.components_[i]);
    }
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Refresh(children[i]->Owner());
    }
}

void Lifecycle::RunFirstFrames() {
    LifecycleState& state = State();
    // What a first-frame hook brings to life (a stage built from one, say) gets its own first
    // frame in this same pass, so that no update, camera choice or drawing of this frame sees it
    // unstarted.
    // A hook that brings a new component to life at every first frame would otherwise hold the
    // frame forever; past this many rounds the rest waits for the next frame's pass.
    constexpr int kMaxRounds = 64;
    for (int round = 0; !state.firstFramePending.empty(); ++round) {
        // Rounds 0 to 63 run. Entries still waiting at round 64 stay in firstFramePending, so the
        // next call begins with them.
        if (round == kMaxRounds) {
            Log::Error("first-frame hooks brought components to life " +
                       std::to_string(kMaxRounds) +
                       " rounds in a row; the rest start in the next frame");
            return;
        }
        state.firstFrameWork.swap(state.firstFramePending);
        for (const Ref<Component>& ref : state.firstFrameWork) {
            Component* component = ref.Get();
            // Skipping a component that was disabled while it waited loses nothing: JoinPasses
            // queues it again when it is next enabled.
            if (component == nullptr || !component->live_ || component->started_) {
                continue;
            }
            // Set before the hook, so that disabling and enabling the component inside it does not
            // queue another first frame.
            component->started_ = true;
            RunGuarded(*component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
        }
        state.firstFrameWork.clear();
    }
}

namespace {
// Both conditions are tested just before each call, as an earlier hook in the same pass may have
// disabled this component. One that came to life after RunFirstFrames is already listed but gets
// no per-frame hook until OnFirstFrame has been called.
template <class Call>
void ForEachStarted(StableList<Component>& pass, const char* hookName, Call&& call) {
    pass.ForEach([&](Component& component) {
        if (component.IsLive() && component.HasStarted()) {
            RunGuarded(component, hookName, [&] { call(component); });
        }
    });
}
}  // namespace

void Lifecycle::RunPhysicsStep() {
    ForEachStarted(State().physicsStep, "OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
}

void Lifecycle::RunUpdate() {
    ForEachStarted(State().update, "OnUpdate", [](Component& c) { c.OnUpdate(); });
}

void Lifecycle::RunLateUpdate() {
    ForEachStarted(State().lateUpdate, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    if (object.destroying_) {
        return;
    }
    object.destroying_ = true;
    State().destroyQueue.push_back(object.Id());
}

void Lifecycle::RequestDestroy(Component& component) {
    // When the owner is already marked, the component goes with it and needs no entry of its own.
    if (component.destroying_ || component.Owner().destroying_) {
        return;
    }
    if (IsTransform(component)) {
        Log::Error("a transform cannot be destroyed without its object", component.Owner().Name());
        return;
    }
    component.destroying_ = true;
    State().destroyQueue.push_back(component.Id());
}

void Lifecycle::RunDeferredDestroys() {
    LifecycleState& state = State();
    // Destroy hooks may destroy more; those go in this same pass.
    while (!state.destroyQueue.empty()) {
        state.destroyWork.swap(state.destroyQueue);
        for (ObjectId id : state.destroyWork) {
            Object* object = Object::Find(id);
            // An id that finds nothing gives null from both casts and is passed over.
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
                DestroyNow(*sceneObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
            }
        }
        state.destroyWork.clear();
    }
    SceneSystem::CompactAll();
}

// Lists each parent before its children; DestroyNow relies on this when it frees the tree in
// reverse.
void Lifecycle::CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        CollectTree(child->Owner(), out);
    }
}

void Lifecycle::EndComponent(Component& component) {
    // A component whose object was never active had no OnCreate and so gets no OnDestroy. Clearing
    // the flag first keeps a nested destroy from running the hook again.
    if (component.created_) {
        component.created_ = false;
        RunGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.destroySource_.Cancel();
    component.disposables_.Dispose();
}

// Goes over the tree in separate passes: mark, disable, end, then free. OnDisable has thus run
// across the collected tree before the first OnDestroy, and this function frees no object until
// those hooks are done.
void Lifecycle::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    // Marking the whole tree before any hook runs makes a Destroy() call on one of these objects
    // or its components return at once, without a queue entry.
    for (SceneObject* object : tree) {
        object->destroying_ = true;
    }
    for (SceneObject* object : tree) {
        object->activeInHierarchy_ = false;
        for (const auto& component : object->components_) {
            if (component->live_) {
                SetLive(*component, false);
            }
        }
    }
    for (SceneObject* object : tree) {
        for (const auto& component : object->components_) {
            EndComponent(*component);
        }
        object->destroySource_.Cancel();
    }
    root.GetTransform().DetachFromParent();
    // Children first, so that no object outlives the memory of its parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* object = *it;
        if (Scene* scene = object->GetScene()) {
            scene->Delete(*object);
        } else {
            delete object;
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (IsTransform(component)) {
        return;
    }
    component.destroying_ = true;
    if (component.live_) {
        SetLive(component, false);
    }
    EndComponent(component);
    auto& owned = component.Owner().components_;
    // Comes last, since the reference must not be used once its entry has left the owner's list.
    std::erase_if(owned, [&component](const auto& c) { return c.get() == &component; });
}

// Empties the lists and queues without running hooks; queued destroys are dropped, not carried
// out.
void Lifecycle::Reset() {
    LifecycleState& state = State();
    state.physicsStep.Clear();
    state.update.Clear();
    state.lateUpdate.Clear();
    state.firstFramePending.clear();
    state.firstFrameWork.clear();
    state.destroyQueue.clear();
    state.destroyWork.clear();
}

void Destroy(SceneObject* object) {
    if (object != nullptr) {
        Lifecycle::RequestDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        Lifecycle::RequestDestroy(*component);
    }
}

}  // namespace engine
