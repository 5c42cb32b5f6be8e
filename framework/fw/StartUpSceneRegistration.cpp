/*
 * Adds the start-up scenes' components to the registry, two of them directly and the logo player's
 * through the registration function of its own namespace.
 */
#include "framework/fw/StartUpSceneRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/fw/CorporateIdentityController.h"
#include "framework/fw/SplashLogoScene.h"
#include "framework/pemble/CIPlayer.h"

namespace OrvFramework::Fw {

void RegisterStartUpSceneComponents() {
    engine::ComponentRegistry::Register<SplashLogoScene>();
    engine::ComponentRegistry::Register<CorporateIdentityController>();
    Pemble::CorporateIdentity::RegisterCorporateIdentityComponents();
}

}  // namespace OrvFramework::Fw
