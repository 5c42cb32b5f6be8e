#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "framework/fw/ManagerBase.h"
#include "framework/qel/ComponentReference.h"

namespace OrvFramework::Fw {

// The ordered list of manager templates; an entry may be empty.
class ManagerSettings final {
  public:
    const std::vector<Qel::ComponentReference<ManagerBase>>& managers() const { return _managers; }

    void Fields(engine::FieldVisitor& v) { v("_managers", _managers); }

    std::vector<Qel::ComponentReference<ManagerBase>> _managers;
};

}  // namespace OrvFramework::Fw
