#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace OrvFramework::Fw {

// An editor shows Text instead of the name of the field that carries it.
struct LabelAttribute {
    constexpr explicit LabelAttribute(std::string_view text) : Text(text) {}
    constexpr operator engine::FieldMetadata() const {
        return {.secret = false, .readOnly = false, .label = Text};
    }

    const std::string_view Text;
};

}  // namespace OrvFramework::Fw
