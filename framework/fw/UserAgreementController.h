#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Drives the user-agreement screen: the accept button records the acceptance in the preference
// file (the screen stays; closing it is RemoveSelfScene, bound separately). Nothing reads the
// flag back. No file fields.
class UserAgreementController final : public engine::Behaviour {
    ORV_COMPONENT(UserAgreementController)

  public:
    static constexpr std::string_view PrivacyPolicyAgreed = "PrivacyPolicyAgreed";

    UserAgreementController() = default;

    void PrivacyPolicyAgree();
    void RemoveSelfScene();
};
