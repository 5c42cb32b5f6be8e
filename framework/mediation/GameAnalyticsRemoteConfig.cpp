/*
 * Reports its own type as the only one it answers to and initializes nothing.
 */
#include "framework/mediation/GameAnalyticsRemoteConfig.h"

namespace OrvFramework::Fw {

std::vector<ManagerType> GameAnalyticsRemoteConfig::GetInstanceTypes() {
    return {ManagerType::Of<GameAnalyticsRemoteConfig>()};
}

void GameAnalyticsRemoteConfig::Initialize(Context&) {}

}  // namespace OrvFramework::Fw
