#pragma once

#include <string>

namespace OrvFramework::Qel {

// The type of this build. It holds no state.
class BuilderInfo {
  public:
    enum class BuildType : int {
        Production = 0,
        Release = 1,
        Debug = 2,
    };

    BuilderInfo() = default;

    // Production in this game.
    static BuildType CurrentBuildType();
    static bool IsRelease(BuildType type);
    // The enumeration value's name, e.g. "Production", as the start-up event sends it; the
    // number in decimal for a value outside the enumeration.
    static std::string NameOf(BuildType type);
};

}  // namespace OrvFramework::Qel
