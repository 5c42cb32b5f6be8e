#pragma once

#include "app/Host.h"
#include "app/LaunchOptions.h"

namespace app {

// Runs the game as the options ask and gives the process's exit code: 0 after a run that ended
// by frame count or by SIGINT/SIGTERM (caught while a StopSignals lives), 1 when the game could
// not start or another run holds the data folder. The data folder is made and locked for the
// whole run.
int RunGame(const LaunchOptions& options);

// The same, with the given surroundings, in a data folder the caller has made and locked.
int RunGame(const LaunchOptions& options, Host& host);

}  // namespace app
