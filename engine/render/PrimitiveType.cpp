#include "engine/render/PrimitiveType.h"

#include <string>

namespace engine {

std::string_view PrimitiveTypeName(PrimitiveType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPrimitiveTypeNames.size() ? kPrimitiveTypeNames[index] : "none";
}

void FieldCodec<PrimitiveType>::Read(const Json& json, PrimitiveType& value, ReadContext&) {
    if (json.is_null()) {
        value = PrimitiveType::None;
        return;
    }
    if (!json.is_string()) {
        detail::ThrowFieldType(json, "a shape name");
    }
    const auto text = json.get<std::string>();
    for (std::size_t i = 0; i < kPrimitiveTypeNames.size(); ++i) {
        if (kPrimitiveTypeNames[i] == text) {
            value = static_cast<PrimitiveType>(i);
            return;
        }
    }
    throw FieldError("unknown mesh \"" + text +
                     "\" (one of none, cube, sphere, capsule, cylinder, plane, quad)");
}

Json FieldCodec<PrimitiveType>::Write(PrimitiveType value, WriteContext&) {
    return std::string(PrimitiveTypeName(value));
}

}  // namespace engine
