#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Fields.h"

namespace testsupport {

// For reading and writing values that hold no references to objects.
class NoReferences final : public engine::ReadContext, public engine::WriteContext {
  public:
    engine::Object* ResolveLocal(std::int64_t) override { return nullptr; }
    std::optional<std::int64_t> LocalIdOf(const engine::Object&) override { return std::nullopt; }
};

}  // namespace testsupport
