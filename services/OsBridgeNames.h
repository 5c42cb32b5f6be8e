#pragma once

#include <string_view>

// The classes, fields and methods of the device that the platform bridge reads through the OS
// bridge, and that the desktop stand-in answers to. The platform bridge takes its text
// constants from here so that both sides agree.
namespace services::os_names {

// The device's API level: a static int of the build-version class.
inline constexpr std::string_view kBuildVersionClass = "android.os.Build$VERSION";
inline constexpr std::string_view kApiLevelField = "SDK_INT";

// The vibrator: the host activity (a static object of our host class) is asked for the
// vibrator system service.
inline constexpr std::string_view kHostActivityClass = "orv.platform.HostActivity";
inline constexpr std::string_view kCurrentActivityField = "currentActivity";
inline constexpr std::string_view kGetSystemServiceMethod = "getSystemService";
inline constexpr std::string_view kVibratorService = "vibrator";

// From API level 26 on: the vibration-effect class and its default amplitude.
inline constexpr std::string_view kVibrationEffectClass = "android.os.VibrationEffect";
inline constexpr std::string_view kDefaultAmplitudeField = "DEFAULT_AMPLITUDE";
inline constexpr int kVibrationEffectMinApiLevel = 26;
inline constexpr int kDefaultAmplitude = -1;

}  // namespace services::os_names
