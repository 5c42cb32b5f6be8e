/*
 * Looks up a shape's name by its enum value; values outside the table give "none".
 */
#include "engine/render/PrimitiveType.h"

namespace engine {

std::string_view PrimitiveTypeName(PrimitiveType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPrimitiveTypeNames.size() ? kPrimitiveTypeNames[index] : "none";
}

}  // namespace engine
