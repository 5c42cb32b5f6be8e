#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/fw/ManagerBase.h"

namespace engine {
class Transform;
}

namespace OrvFramework::Fw {

class Context;
class ManagerSettings;

// The registry: managers by the exact type they registered under. The first registration of a
// type stays.
class Managers {
  public:
    struct Registration {
        ManagerType type;
        engine::Ref<ManagerBase> manager;
    };

    // Creates, initialises and registers the managers of the list in order. An error in any
    // step ends the creation there (and reaches the caller); those registered before stay.
    void CreateManagers(Context& context, engine::Transform& parent,
                        const ManagerSettings& settings);

    // The manager registered under exactly T, or null (not registered, destroyed, or not a T).
    template <class TManager>
    TManager* GetManager() const {
        const auto it = managersByType.find(std::type_index(typeid(TManager)));
        if (it == managersByType.end()) {
            return nullptr;
        }
        return dynamic_cast<TManager*>(it->second.Get());
    }

    // Registrations in the order they were made, for the report.
    const std::vector<Registration>& InOrder() const { return inOrder_; }

  private:
    void Register(ManagerBase& manager, const std::vector<ManagerType>& types);

    std::map<std::type_index, engine::Ref<ManagerBase>> managersByType;
    std::vector<Registration> inOrder_;
};

}  // namespace OrvFramework::Fw
