#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/fw/ManagerType.h"

namespace OrvFramework::Fw {

class Context;

// The base of every long-lived manager. The registry creates each from its template, asks for
// its types, initialises it and registers it under those types, in that order.
class ManagerBase : public engine::Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ManagerBase";

    // The types under which the registry registers this manager.
    virtual std::vector<ManagerType> GetInstanceTypes() = 0;
    // Called once, right after creation and before registration.
    virtual void Initialize(Context& context) = 0;
    // A name for the manager's object; empty keeps the name it was given.
    virtual std::string GetName() { return {}; }
};

}  // namespace OrvFramework::Fw
