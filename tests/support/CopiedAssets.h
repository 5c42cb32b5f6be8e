#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// Copies the shipped assets folder to `to`, its settings naming `scene` as the first content
// scene, as someone would to open a template scene.
inline void CopyAssetsWithStartupScene(const std::filesystem::path& to, const std::string& scene) {
    std::filesystem::copy(ORV_ASSETS_DIR, to, std::filesystem::copy_options::recursive);
    const std::filesystem::path settingsFile = to / "resources" / "ProjectSettings.json";
    nlohmann::json settings;
    {
        std::ifstream in(settingsFile);
        settings = nlohmann::json::parse(in);
    }
    settings["startupScene"] = scene;
    std::ofstream(settingsFile, std::ios::trunc) << settings.dump(2);
}

}  // namespace testsupport
