/*
 * Keeps the layer names in one process-wide table, which the lookups read and SetNames and Reset
 * rewrite in place; nothing here locks it.
 */
#include "engine/core/Layers.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> defaults{};
        defaults[0] = "Default";
        defaults[5] = "UI";
        return defaults;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : std::string();
}

void Layers::SetNames(const std::vector<std::string>& names) {
    auto& table = Names();
    table.fill({});
    table[0] = "Default";
    // Entry 0 keeps "Default" when the given name is empty, and entries past the 32nd are ignored.
    for (std::size_t i = 0; i < names.size() && i < table.size(); ++i) {
        if (!names[i].empty()) {
            table[i] = names[i];
        }
    }
}

void Layers::Reset() {
    auto& table = Names();
    table.fill({});
    table[0] = "Default";
    table[5] = "UI";
}

}  // namespace engine
