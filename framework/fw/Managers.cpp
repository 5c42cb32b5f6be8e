/*
 * Builds managers from an ordered template list and indexes them by type. CreateManagers takes one
 * entry at a time through instantiation, Initialize and Register, blocking until the instance
 * exists. While a manager initialises, earlier entries have therefore been through Register, but
 * it and the later ones have not.
 */
#include "framework/fw/Managers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/ManagerSettings.h"

namespace OrvFramework::Fw {

void Managers::CreateManagers(Context& context, engine::Transform& parent,
                              const ManagerSettings& settings) {
    for (const auto& entry : settings.managers()) {
        if (!entry.RuntimeKeyIsValid()) {
            continue;
        }
        auto operation = entry.InstantiateAsync(&parent, false);
        ManagerBase* manager = operation.WaitForCompletion();
        if (manager == nullptr) {
            throw std::runtime_error("the template " + entry.AssetGUID() + " carries no manager");
        }
        const std::vector<ManagerType> types = manager->GetInstanceTypes();
        manager->Initialize(context);
        if (const std::string name = manager->GetName(); !name.empty()) {
            manager->Owner().SetName(manager->GetName());
        }
        Register(*manager, types);
    }
}

void Managers::Register(ManagerBase& manager, const std::vector<ManagerType>& types) {
    for (const ManagerType& type : types) {
        // emplace leaves an existing entry alone and reports false, so a manager asking for types
        // A and B with A taken is still registered under B. Skipping the list as well keeps the
        // report in step with what lookups find.
        if (!managersByType.emplace(type.index, engine::Ref<ManagerBase>(manager)).second) {
            engine::Log::Error("manager type " + std::string(type.name) +
                                   " is registered already; " + manager.Owner().Name() +
                                   " stays unregistered under it",
                               manager.Owner().Name());
            continue;
        }
        inOrder_.push_back(Registration{type, engine::Ref<ManagerBase>(manager)});
    }
}

}  // namespace OrvFramework::Fw
