#pragma once

#include <cstdint>
#include <string>

#include "engine/rx/Observable.h"

namespace engine {

// Facts about the running application and the notices the host sends it.
class Application {
  public:
    // The application's identifier (a reverse-domain name), set by the host from its settings.
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    // Total physical memory of the machine in megabytes.
    static int SystemMemorySize();
    // The rendering quality level the host runs at (0 = lowest).
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // The host's notices: paused (true when the application goes to the background, false when
    // it comes back) and focus (true when it gains focus, false when it loses it).
    static Observable<bool> OnApplicationPause();
    static Observable<bool> OnApplicationFocus();
    static void SendPause(bool paused);
    // What the last pause notice said: true while the application is out of sight.
    static bool IsPaused();
    static void SendFocus(bool focused);

    static void Reset();
};

}  // namespace engine
