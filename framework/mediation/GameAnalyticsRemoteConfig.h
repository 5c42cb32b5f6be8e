#pragma once

#include <vector>

#include "framework/fw/ManagerBase.h"

namespace OrvFramework::Fw {

// A place held in the manager list for a second remote-configuration provider: it registers
// under its own type and does nothing else.
class GameAnalyticsRemoteConfig final : public ManagerBase {
    ORV_COMPONENT(GameAnalyticsRemoteConfig)

  public:
    std::vector<ManagerType> GetInstanceTypes() override;
    void Initialize(Context& context) override;
};

}  // namespace OrvFramework::Fw
