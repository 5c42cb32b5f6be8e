#pragma once

#include <cstdlib>

namespace testsupport {

// Whether an X11 or a Wayland display is named, so that a window can be opened: the engine's
// backend tests ask it, which sit below the app's own check.
inline bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace testsupport
