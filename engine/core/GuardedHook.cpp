/*
 * Turns a caught hook exception into one log entry, with an empty object name when the handle no
 * longer resolves to a component.
 */
#include "engine/core/GuardedHook.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void LogHookError(std::string_view typeName, const char* hookName, const std::exception& error,
                  const Ref<Component>& component) {
    const Component* alive = component.Get();
    Log::Error(std::string(typeName) + "." + hookName + ": " + error.what(),
               alive != nullptr ? alive->Owner().Name() : std::string());
}

}  // namespace engine
