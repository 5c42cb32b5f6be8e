#include "engine/ui/PointerHandler.h"

#include <array>
#include <exception>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// In PointerHook order.
constexpr std::array<const char*, 6> kHookNames = {
    "OnPointerDown", "OnPointerUp", "OnPointerClick", "OnDragBegin", "OnDragMove", "OnDragEnd",
};

}  // namespace

bool PointerHandler::IsInteractable() const {
    return interactable_ && IsLive() && CanvasGroup::InteractableAt(Owner());
}

void PointerHandler::Send(PointerHook hook, const PointerEvent& event) {
    using Hook = void (PointerHandler::*)(const PointerEvent&);
    static constexpr std::array<Hook, kHookNames.size()> kHooks = {
        &PointerHandler::OnPointerDown,  &PointerHandler::OnPointerUp,
        &PointerHandler::OnPointerClick, &PointerHandler::OnDragBegin,
        &PointerHandler::OnDragMove,     &PointerHandler::OnDragEnd,
    };
    if (!IsLive()) {
        return;
    }
    const auto index = static_cast<std::size_t>(hook);
    // A hook may take the handler down with it (an immediate scene unload).
    const Ref<PointerHandler> self(this);
    const std::string_view type = TypeName();
    try {
        (this->*kHooks[index])(event);
    } catch (const std::exception& error) {
        const PointerHandler* alive = self.Get();
        Log::Error(std::string(type) + "." + kHookNames[index] + ": " + error.what(),
                   alive != nullptr ? alive->Owner().Name() : std::string());
    }
}

void PointerHandler::Fields(FieldVisitor& visitor) {
    visitor("interactable", interactable_);
}

}  // namespace engine
