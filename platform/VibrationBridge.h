#pragma once

#include <cstdint>

#include "services/OsBridge.h"

namespace OrvFramework::Platform {

// The player's vibration switch, and the device objects a vibrate call would need. Nothing
// vibrates yet: the switch is only stored (the settings screen and the context's start-up set
// it), and the device objects are fetched once so that the first platform calls of a run are
// the ones a device build makes.
class VibrationBridge {
  public:
    // Reads the device objects through the installed OS bridge: the vibrator service, and from
    // API level 26 on the vibration-effect class and its default amplitude. Errors of the OS
    // bridge are not caught. With no OS bridge installed it writes one error line and keeps
    // null handles.
    VibrationBridge();

    // The player's switch; true until someone sets it.
    bool Enabled = true;

    services::NativeObject GetNativeObject() const { return nativeObject; }
    // Null below API level 26.
    services::NativeClass GetNativeClass() const { return nativeClass; }
    // 0 below API level 26.
    std::int32_t GetNativeConstant() const { return nativeConstant; }

  private:
    services::NativeObject nativeObject;
    services::NativeClass nativeClass;
    std::int32_t nativeConstant = 0;
};

}  // namespace OrvFramework::Platform
