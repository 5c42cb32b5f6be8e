#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Small numbers for component types, so that finding a component by type compares numbers
// instead of walking the type information of every component on the way. Whether one type is
// a kind of another is found out once per pair of types, with one dynamic_cast, and kept.
class ComponentTypes {
  public:
    template <class T>
    static ComponentTypeId Of() {
        static const ComponentTypeId id = IdOf(typeid(T));
        return id;
    }
    // The same type always gets the same number; 0 is never given.
    static ComponentTypeId IdOf(const std::type_info& type);

    enum class Kinship : std::uint8_t { Unknown, Yes, No };

    // Whether a component whose own type is `type` is also a `kind`, as far as known.
    static Kinship Known(ComponentTypeId type, ComponentTypeId kind) {
        const auto& rows = Table();
        return type < rows.size() && kind < rows[type].size() ? rows[type][kind] : Kinship::Unknown;
    }
    static void Remember(ComponentTypeId type, ComponentTypeId kind, bool isKind);

  private:
    static std::vector<std::vector<Kinship>>& Table() {
        static std::vector<std::vector<Kinship>> rows;
        return rows;
    }
};

// The component as a T, or null when it is not one.
template <class T>
T* ComponentCast(Component& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const ComponentTypeId type = component.TypeId();
        const ComponentTypeId kind = ComponentTypes::Of<T>();
        switch (ComponentTypes::Known(type, kind)) {
            case ComponentTypes::Kinship::Yes:
                return static_cast<T*>(&component);
            case ComponentTypes::Kinship::No:
                return nullptr;
            case ComponentTypes::Kinship::Unknown:
                break;
        }
        T* match = dynamic_cast<T*>(&component);
        ComponentTypes::Remember(type, kind, match != nullptr);
        return match;
    } else {
        return dynamic_cast<T*>(&component);  // an interface beside the component tree
    }
}

}  // namespace engine
