/*
 * Makes three overlay components and seven of their methods known to the engine, the methods under
 * fixed texts. A text is independent of the C++ name, so renaming a method must leave its text
 * alone for bound controls to keep finding it.
 */
#include "framework/fw/OverlayRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/fw/BaseUISetting.h"
#include "framework/fw/SettingController.h"
#include "framework/fw/UserAgreementController.h"

namespace OrvFramework::Fw {

void RegisterOverlayComponents() {
    using engine::ComponentRegistry;
    using engine::Operations;
    ComponentRegistry::Register<BaseUISetting>();
    ComponentRegistry::Register<SettingController>();
    ComponentRegistry::Register<UserAgreementController>();
    // The same text is registered again below for UserAgreementController; the class given as
    // template argument tells the two apart.
    Operations::Register<BaseUISetting>("RemoveSelfScene", &BaseUISetting::RemoveSelfScene);
    Operations::Register<UserAgreementController>("PrivacyPolicyAgree",
                                                  &UserAgreementController::PrivacyPolicyAgree);
    Operations::Register<UserAgreementController>("RemoveSelfScene",
                                                  &UserAgreementController::RemoveSelfScene);
    // The second template argument is the type of the value the method receives: float here, bool
    // for OnPressedVibration. The registrations without one pass no value.
    Operations::Register<SettingController, float>("OnChangedVolume",
                                                   &SettingController::OnChangedVolume);
    Operations::Register<SettingController, bool>("OnPressedVibration",
                                                  &SettingController::OnPressedVibration);
    Operations::Register<SettingController>("OnPressedRate", &SettingController::OnPressedRate);
    Operations::Register<SettingController>("OnPressedSupport",
                                            &SettingController::OnPressedSupport);
}

}  // namespace OrvFramework::Fw
