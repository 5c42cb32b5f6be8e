#pragma once

namespace OrvFramework::Platform {

// A platform feature object the bridge makes once with its shared state. It carries nothing
// yet; it keeps the slot so that device code can grow into it without changing the start-up.
class PlatformFeatureA {
  public:
    PlatformFeatureA() = default;
};

}  // namespace OrvFramework::Platform
