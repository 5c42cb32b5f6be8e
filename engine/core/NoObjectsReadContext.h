#pragma once

#include <cstdint>

#include "engine/core/Fields.h"

namespace engine {

// Reads values of files that hold no references to objects (materials, clips, resources):
// every {"ref": id} resolves to null.
class NoObjectsReadContext final : public ReadContext {
  public:
    Object* ResolveLocal(std::int64_t) override { return nullptr; }
};

}  // namespace engine
