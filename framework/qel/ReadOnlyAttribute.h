#pragma once

#include "engine/core/Fields.h"

namespace OrvFramework::Qel {

// An editor shows the field that carries it but does not let it be changed.
struct ReadOnlyAttribute {
    constexpr ReadOnlyAttribute() = default;
    constexpr operator engine::FieldMetadata() const {
        return {.secret = false, .readOnly = true, .label = {}};
    }
};

}  // namespace OrvFramework::Qel
