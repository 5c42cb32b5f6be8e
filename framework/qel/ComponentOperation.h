#pragma once

#include <utility>

#include "engine/assets/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace OrvFramework::Qel {

// What a component reference's load or instantiation gives: the asset operation, and for an
// instantiation a weak handle on the component it made, so that releasing the instance later
// finds out whether it still exists instead of trusting a pointer that may have been freed.
template <class TComponent>
class ComponentOperation : public engine::AsyncOperation<TComponent*> {
  public:
    using Base = engine::AsyncOperation<TComponent*>;

    static ComponentOperation Loaded(Base operation) {
        return ComponentOperation(std::move(operation), false, nullptr);
    }
    static ComponentOperation Instantiated(Base operation, TComponent* instance) {
        return ComponentOperation(std::move(operation), true, instance);
    }

    // True when the operation made an instance (as opposed to loading the template itself).
    bool MadeInstance() const { return madeInstance_; }
    // The component made, or null once it is destroyed or the instance was released.
    TComponent* Instance() const { return instance_.Get(); }
    void ForgetInstance() { instance_ = nullptr; }

  private:
    ComponentOperation(Base operation, bool madeInstance, TComponent* instance)
        : Base(std::move(operation)), madeInstance_(madeInstance), instance_(instance) {}

    bool madeInstance_;
    engine::Ref<TComponent> instance_;
};

}  // namespace OrvFramework::Qel
