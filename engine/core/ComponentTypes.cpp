/*
 * Hands out type numbers under a lock and records which type is a kind of which, growing the table
 * on demand.
 */
#include "engine/core/ComponentTypes.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

ComponentTypeId ComponentTypes::IdOf(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, ComponentTypeId> ids;
    const std::lock_guard lock(guard);
    // The size is read before the insertion, so the first type gets 1, leaving 0 to mean
    // unassigned.
    return ids.try_emplace(type, static_cast<ComponentTypeId>(ids.size() + 1)).first->second;
}

void ComponentTypes::Remember(ComponentTypeId type, ComponentTypeId kind, bool isKind) {
    auto& rows = Table();
    if (rows.size() <= type) {
        rows.resize(type + 1);
    }
    auto& row = rows[type];
    if (row.size() <= kind) {
        row.resize(kind + 1, Kinship::Unknown);
    }
    row[kind] = isKind ? Kinship::Yes : Kinship::No;
}

}  // namespace engine
