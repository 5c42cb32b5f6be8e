#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The device screen as the host reports it: pixel size, orientation and the safe area (the
// part no notch or rounded corner covers). Headless runs keep a portrait phone screen of
// 1080 x 1920. Pixels count from the bottom-left corner, y up.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vector2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // A new size also resets the orientation (portrait unless wider than high) and the safe
    // area (the whole screen); a host with better knowledge sets those after it. Sizes below 1
    // (a minimised window) count as 1 so nothing downstream divides by zero.
    static void SetSize(int width, int height);

    static ScreenOrientation Orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    static Rect SafeArea() { return safeArea_; }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

    // Back to the headless default.
    static void Reset();

  private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    static inline Rect safeArea_{0.0f, 0.0f, static_cast<float>(kDefaultWidth),
                                 static_cast<float>(kDefaultHeight)};
};

}  // namespace engine
