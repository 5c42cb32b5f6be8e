#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"

namespace OrvFramework::Fw {

// Whether `index` is a position among `count` items. Otherwise one error line naming the
// component's object, "Type.operation: index 5 is outside the 3 views", for the indices that
// scene wiring and owners pass to the widgets.
bool CheckIndex(const engine::Component& caller, int index, std::size_t count,
                std::string_view operation, std::string_view items);

}  // namespace OrvFramework::Fw
