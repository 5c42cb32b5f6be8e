#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/LazyCancellationSource.h"
#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;
class SceneObject;
class Transform;

// The number of a component type (ComponentTypes.h).
using ComponentTypeId = std::uint32_t;

// Which per-frame hooks a component type overrides. The lifecycle visits a live component only
// in the passes of these, so components without per-frame work cost nothing per frame.
struct FrameHooks {
    bool physicsStep = true;
    bool update = true;
    bool lateUpdate = true;
};

// Declares a component's type name, the name scene and template files use for it, and finds
// out which per-frame hooks the type overrides. That is asked inside a member function, where
// the class is complete and its own hooks, whatever their access, can be named.
#define ORV_COMPONENT(TypeNameLiteral)                                                           \
  public:                                                                                        \
    static constexpr std::string_view kTypeName = #TypeNameLiteral;                              \
    std::string_view TypeName() const override {                                                 \
        return kTypeName;                                                                        \
    }                                                                                            \
    ::engine::FrameHooks OverriddenFrameHooks() const override {                                 \
        using Self = std::remove_cvref_t<decltype(*this)>;                                       \
        return ::engine::FrameHooksOf<Self, decltype(&Self::OnPhysicsStep),                      \
                                      decltype(&Self::OnUpdate), decltype(&Self::OnLateUpdate)>( \
            *this);                                                                              \
    }                                                                                            \
                                                                                                 \
  private:

// A piece of behaviour or data attached to a scene object. The object owns it.
//
// Hooks, in the order the engine calls them (see docs/architecture.md for the frame):
//   OnCreate      once, when the object is first active in its hierarchy
//   OnEnable      each time the component becomes live (object active and component enabled)
//   OnFirstFrame  once, before the component's first OnUpdate
//   OnPhysicsStep each physics step while live
//   OnUpdate      each frame while live
//   OnLateUpdate  each frame while live, after every OnUpdate
//   OnDisable     each time the component stops being live
//   OnDestroy     once, when it is destroyed, if OnCreate ran
// and, outside that order, OnHierarchyChanged whenever the object is given another parent or
// another place among its siblings.
class Component : public Object {
  public:
    ~Component() override;

    virtual std::string_view TypeName() const = 0;
    // The per-frame hooks this component's type overrides; ORV_COMPONENT answers it, and a type
    // without it is given every hook.
    virtual FrameHooks OverriddenFrameHooks() const { return {}; }
    // The number of this component's own type.
    ComponentTypeId TypeId() const { return typeId_ != 0 ? typeId_ : AssignTypeId(); }
    // The editor-set fields, listed once; serves loading, saving, cloning and the report.
    virtual void Fields(FieldVisitor& visitor);

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy, enabled and created: receiving per-frame hooks.
    bool IsLive() const { return live_; }
    // OnFirstFrame has run.
    bool HasStarted() const { return started_; }
    // Destroy() was called; the component goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Cancelled when this component is destroyed, on its own or with its object.
    CancellationToken DestroyToken() const { return destroySource_.Token(); }
    // Subscriptions that end when this component is destroyed.
    CompositeDisposable& Disposables() { return disposables_; }

  protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The parent it had before (the same one when only the sibling order changed).
    virtual void OnHierarchyChanged(Transform* previousParent) { (void)previousParent; }

  private:
    friend class SceneObject;
    friend class Lifecycle;

    ComponentTypeId AssignTypeId() const;

    SceneObject* owner_ = nullptr;
    LazyCancellationSource destroySource_;
    CompositeDisposable disposables_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    FrameHooks hooks_;  // the per-frame passes it is in while live
    std::size_t physicsStepSlot_ = 0;
    std::size_t updateSlot_ = 0;
    std::size_t lateUpdateSlot_ = 0;
    mutable ComponentTypeId typeId_ = 0;
};

// For ORV_COMPONENT: a hook counts as overridden unless its nearest declaration is Component's.
// A type derived from Self without ORV_COMPONENT of its own may override more, so it is given
// every hook.
template <class Self, class PhysicsStep, class Update, class LateUpdate>
FrameHooks FrameHooksOf(const Component& component) {
    using Inherited = void (Component::*)();
    if (typeid(component) != typeid(Self)) {
        return {};
    }
    return {!std::is_same_v<PhysicsStep, Inherited>, !std::is_same_v<Update, Inherited>,
            !std::is_same_v<LateUpdate, Inherited>};
}

// A component meant to carry behaviour; the game's and the framework's components derive from it.
class Behaviour : public Component {
  protected:
    Behaviour() = default;
};

}  // namespace engine
