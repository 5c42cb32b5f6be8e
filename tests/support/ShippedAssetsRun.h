#pragma once

#include <filesystem>

#include "app/Boot.h"
#include "app/LaunchOptions.h"
#include "engine/assets/AssetDatabase.h"

namespace testsupport {

// Prepares a headless run over the shipped assets folder as orv-game does (every layer's
// components registered, the preference file and the services' stand-ins in `dataDir`) and
// indexes the folder.
inline void PrepareShippedAssetsRun(const std::filesystem::path& dataDir) {
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assetsDir = ORV_ASSETS_DIR;
    app::PrepareRun(options);
    engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR);
}

}  // namespace testsupport
