/*
 * Stores the acceptance flag in the preference file and removes the component's own scene, as two
 * independent calls.
 */
#include "framework/fw/UserAgreementController.h"

#include "framework/fw/RemoveOwnScene.h"
#include "framework/qel/FilePrefs.h"

void UserAgreementController::PrivacyPolicyAgree() {
    OrvFramework::Qel::FilePrefs::SetBool(PrivacyPolicyAgreed, true);
}

void UserAgreementController::RemoveSelfScene() {
    OrvFramework::Fw::RemoveOwnScene(*this);
}
