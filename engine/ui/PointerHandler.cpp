/*
 * Delivers pointer hooks to a live handler by index, with errors contained by RunGuarded, and
 * decides whether the handler may be used at all.
 */
#include "engine/ui/PointerHandler.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GuardedHook.h"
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
    // Same order as PointerHook and kHookNames, so one index picks the hook and its name:
    // DragBegin is 3 in all of them. A new hook needs an entry in each. Calls through these
    // pointers stay virtual, so a subclass's override runs.
    static constexpr std::array<Hook, kHookNames.size()> kHooks = {
        &PointerHandler::OnPointerDown,  &PointerHandler::OnPointerUp,
        &PointerHandler::OnPointerClick, &PointerHandler::OnDragBegin,
        &PointerHandler::OnDragMove,     &PointerHandler::OnDragEnd,
    };
    if (!IsLive()) {
        return;
    }
    const auto index = static_cast<std::size_t>(hook);
    RunGuarded(*this, kHookNames[index], [&] { (this->*kHooks[index])(event); });
}

void PointerHandler::Fields(FieldVisitor& visitor) {
    visitor("interactable", interactable_);
}

}  // namespace engine
