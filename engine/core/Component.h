#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/LazyCancellationSource.h"
#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;
class SceneObject;
class Transform;

// Declares a component's type name, the name scene and template files use for it.
#define ORV_COMPONENT(TypeNameLiteral)                              \
  public:                                                           \
    static constexpr std::string_view kTypeName = #TypeNameLiteral; \
    std::string_view TypeName() const override {                    \
        return kTypeName;                                           \
    }                                                               \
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
class Component : public Object {
  public:
    ~Component() override;

    virtual std::string_view TypeName() const = 0;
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

  private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* owner_ = nullptr;
    LazyCancellationSource destroySource_;
    CompositeDisposable disposables_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    std::size_t liveIndex_ = 0;  // slot in the live list while live
};

// A component meant to carry behaviour; the game's and the framework's components derive from it.
class Behaviour : public Component {
  protected:
    Behaviour() = default;
};

}  // namespace engine
