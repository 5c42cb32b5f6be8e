#pragma once

namespace OrvFramework::Fw {

// Registers the overlay scenes' components (BaseUISetting, SettingController,
// UserAgreementController) and the operations their controls are bound to.
void RegisterOverlayComponents();

}  // namespace OrvFramework::Fw
