#pragma once

namespace OrvFramework::Fw {

// Registers the start-up scene templates: SplashLogoScene, CorporateIdentityController and the
// logo player CIPlayer (with its Skip operation).
void RegisterStartUpSceneComponents();

}  // namespace OrvFramework::Fw
