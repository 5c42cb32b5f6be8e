/*
 * Holds the cache behind Assets::Load, which asks Find first and calls Keep after a successful
 * load. Assets are stored as `std::any`, so one map serves every type and Load checks the type on
 * the way out.
 */
#include "engine/assets/AssetRef.h"

#include <map>
#include <unordered_map>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The two maps mirror each other. The shared_ptr inside `byAddress` keeps each asset alive, so a
// pointer in `addressOf` cannot come to mean another object.
struct Cache {
    std::map<std::string, std::any, std::less<>> byAddress;
    std::unordered_map<const void*, std::string> addressOf;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::string Assets::AddressOf(const void* asset) {
    const auto& addresses = TheCache().addressOf;
    const auto it = addresses.find(asset);
    return it != addresses.end() ? it->second : std::string();
}

void Assets::Reset() {
    TheCache() = Cache{};
}

std::any* Assets::Find(std::string_view address) {
    auto& byAddress = TheCache().byAddress;
    const auto it = byAddress.find(address);
    // Points into the map. Later insertions do not move it, but Reset invalidates it.
    return it != byAddress.end() ? &it->second : nullptr;
}

std::filesystem::path Assets::PathOf(std::string_view address) {
    return AssetDatabase::Root() / std::filesystem::path(std::string(address));
}

void Assets::Keep(std::string_view address, std::any asset, const void* raw) {
    Cache& cache = TheCache();
    cache.byAddress.emplace(std::string(address), std::move(asset));
    cache.addressOf.emplace(raw, std::string(address));
}

std::string detail::ReadAssetAddress(const Json& json, std::string_view expected) {
    // For a value that is not an object the lookup is skipped, and the test below stops before
    // `address` is dereferenced.
    const auto address = json.is_object() ? json.find("asset") : json.end();
    if (!json.is_object() || address == json.end() || !address->is_string()) {
        detail::ThrowFieldType(json, expected);
    }
    return address->get<std::string>();
}

void Assets::Fail(std::string_view address, const std::string& error) {
    Log::Error("cannot load asset \"" + std::string(address) + "\": " + error);
}

}  // namespace engine
