/*
 * Keeps one process-wide map from type name to factory, filled by registration and searched on
 * creation.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <string>

namespace engine {
namespace {
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::string(typeName)] = factory;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto& factories = Factories();
    const auto it = factories.find(typeName);
    return it != factories.end() ? it->second() : nullptr;
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

}  // namespace engine
