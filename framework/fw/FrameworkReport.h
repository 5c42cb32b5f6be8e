#pragma once

#include <nlohmann/json.hpp>

namespace OrvFramework::Fw {

// Sections of the run report that show what the framework holds at the end of a run.
struct FrameworkReport {
    // {"published": bool, "managers": [{"object": name, "types": [type names]}...]} in
    // registration order.
    static nlohmann::json Context();
    // {"masterVolume": value or null without an audio manager}
    static nlohmann::json Audio();
    // {"file": path of the preference file}
    static nlohmann::json Prefs();
    // {"sent": events received by the analytics log, "file": its path}
    static nlohmann::json Events();
};

}  // namespace OrvFramework::Fw
