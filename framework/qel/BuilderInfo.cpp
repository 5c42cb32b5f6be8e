#include "framework/qel/BuilderInfo.h"

namespace OrvFramework::Qel {

BuilderInfo::BuildType BuilderInfo::CurrentBuildType() {
    return BuildType::Production;
}

bool BuilderInfo::IsRelease(BuildType type) {
    return type == BuildType::Release;
}

std::string BuilderInfo::NameOf(BuildType type) {
    switch (type) {
        case BuildType::Production:
            return "Production";
        case BuildType::Release:
            return "Release";
        case BuildType::Debug:
            return "Debug";
    }
    // An enumeration's name for a number outside it is the number itself.
    return std::to_string(static_cast<int>(type));
}

}  // namespace OrvFramework::Qel
