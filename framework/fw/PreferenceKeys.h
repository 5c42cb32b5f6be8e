#pragma once

#include <string_view>

namespace OrvFramework::Fw {

// Keys of the values the framework keeps in the preference file; the settings screen writes
// them and the context's start-up reads them.
struct PreferenceKeys {
    static constexpr std::string_view MasterVolume = "OrvFramework.MasterVolume";
    static constexpr std::string_view Vibration = "OrvFramework.Vibration";
};

}  // namespace OrvFramework::Fw
