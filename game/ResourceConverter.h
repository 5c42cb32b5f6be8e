#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Converts nothing yet: it writes one log line for every collider that stays inside its
// trigger and one for every object that stays in collision with it, in every physics step.
class ResourceConverter : public engine::Behaviour {
    ORV_COMPONENT(ResourceConverter)

  public:
    ResourceConverter() = default;

    static constexpr std::string_view kTriggerStayPrefix = "ResourceConverter trigger stay: ";
    static constexpr std::string_view kCollisionStayPrefix = "ResourceConverter collision stay: ";

  protected:
    void OnFirstFrame() override;
};
