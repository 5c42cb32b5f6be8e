#pragma once

#include <string>
#include <vector>

namespace AudienceNetwork {

// The ad network's settings, kept as an empty facade: no ad SDK is part of this game, but the
// start-up still hands over its tracking flag and options, so an SDK can be put behind these
// calls without touching the mediation manager.
class AdSettings {
  public:
    AdSettings() = delete;

    static void SetTrackingFlag(bool) {}
    static void SetOptions(const std::vector<std::string>&) {}
    static void SetOptions(const std::vector<std::string>&, int, int) {}
};

}  // namespace AudienceNetwork
