#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Logs a hook's error as "Type.Hook: what", with the object's name when the component is still
// there.
void LogHookError(std::string_view typeName, const char* hookName, const std::exception& error,
                  const Ref<Component>& component);

// Runs one of a component's hooks. Its error stays inside the component: it is logged and the
// frame goes on. The hook may destroy the component (an immediate scene unload), so the type name
// is taken before it runs and the object's name only through a handle after.
template <class Hook>
void RunGuarded(Component& component, const char* hookName, Hook&& hook) {
    const Ref<Component> self(component);
    const std::string_view typeName = component.TypeName();
    try {
        hook();
    } catch (const std::exception& error) {
        LogHookError(typeName, hookName, error, self);
    }
}

}  // namespace engine
