#include "engine/ui/PointerInputModule.h"

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::vector<PointerInput>& HostQueue() {
    static std::vector<PointerInput> queue;
    return queue;
}

PointerInputModule* CurrentModule() {
    EventSystem* events = EventSystem::Current();
    auto* module = events != nullptr ? events->GetComponent<PointerInputModule>() : nullptr;
    return module != nullptr && module->IsLive() ? module : nullptr;
}

}  // namespace

void PointerInputModule::QueueHostPointer(const PointerInput& input) {
    if (CurrentModule() != nullptr) {
        HostQueue().push_back(input);
    }
}

void PointerInputModule::ResetQueue() {
    HostQueue().clear();
}

void PointerInputModule::OnDisable() {
    // What was queued for this module would otherwise wait for the next one.
    if (CurrentModule() == nullptr || CurrentModule() == this) {
        HostQueue().clear();
    }
}

void PointerInputModule::OnUpdate() {
    if (CurrentModule() != this) {
        return;
    }
    const Ref<EventSystem> events(EventSystem::Current());
    const Ref<PointerInputModule> self(this);
    const std::vector<PointerInput> inputs = std::exchange(HostQueue(), {});
    for (const PointerInput& input : inputs) {
        // A handler may turn the event system off (or unload it) on the way.
        if (self.Get() == nullptr || !IsLive() || events.Get() == nullptr ||
            !events.Get()->IsLive()) {
            return;
        }
        events.Get()->Process(input);
    }
}

}  // namespace engine
