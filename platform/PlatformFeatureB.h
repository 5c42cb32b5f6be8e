#pragma once

namespace OrvFramework::Platform {

// A second platform feature object, made once with the bridge's shared state, after
// PlatformFeatureA. It carries nothing yet.
class PlatformFeatureB {
  public:
    PlatformFeatureB() = default;
};

}  // namespace OrvFramework::Platform
