#pragma once

#include <string_view>
#include <typeindex>

namespace OrvFramework::Fw {

// A type a manager is registered under: its identity and the name the report shows.
// Every manager type, abstract bases included, declares `static constexpr std::string_view
// kTypeName`.
struct ManagerType {
    std::type_index index;
    std::string_view name;

    template <class T>
    static ManagerType Of() {
        return ManagerType{std::type_index(typeid(T)), T::kTypeName};
    }
    friend bool operator==(const ManagerType& a, const ManagerType& b) {
        return a.index == b.index;
    }
};

}  // namespace OrvFramework::Fw
