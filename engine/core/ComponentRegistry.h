#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Maps the type names used in scene and template files to component factories.
// Each module registers its components in one explicit function (RegisterPhysicsComponents, ...).
class ComponentRegistry {
  public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static void Register() {
        Register(T::kTypeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Register(std::string_view typeName, Factory factory);
    // Null for a name nobody registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
};

}  // namespace engine
