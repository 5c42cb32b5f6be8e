#pragma once

#include "app/LaunchOptions.h"

namespace engine {
class Runtime;
}

namespace app {

// Everything a run needs before its first scene: the components of every layer, the preference
// file's folder and the local stand-ins of the outside services.
void PrepareRun(const LaunchOptions& options);

// The sections the framework and the game add to the run report.
void AddReportSections(engine::Runtime& runtime);

}  // namespace app
