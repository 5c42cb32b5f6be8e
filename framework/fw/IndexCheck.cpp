/*
 * Tests an index against a count and logs the failing call in the caller's name.
 */
#include "framework/fw/IndexCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace OrvFramework::Fw {

bool CheckIndex(const engine::Component& caller, int index, std::size_t count,
                std::string_view operation, std::string_view items) {
    // The sign is tested before the cast to unsigned. With 3 items, 2 passes and 3 fails; with 0
    // items every index fails.
    if (index >= 0 && static_cast<std::size_t>(index) < count) {
        return true;
    }
    engine::Log::Error(std::string(caller.TypeName()) + "." + std::string(operation) + ": index " +
                           std::to_string(index) + " is outside the " + std::to_string(count) +
                           " " + std::string(items),
                       caller.Owner().Name());
    return false;
}

}  // namespace OrvFramework::Fw
