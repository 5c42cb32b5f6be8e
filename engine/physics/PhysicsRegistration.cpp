/*
 * Passes each concrete component type as a template argument, so this function includes all their
 * headers and a caller needs only the one that declares it.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<CharacterController>();
    ComponentRegistry::Register<Rigidbody>();
}

}  // namespace engine
