#pragma once

#include <optional>

#include "app/Host.h"
#include "app/LaunchOptions.h"
#include "app/ScreenShape.h"

namespace app {

// No window and no input: the run ends by frame count or by a signal. The screen keeps the
// engine's phone size; its safe area is that screen less the run's insets.
class HeadlessHost final : public Host {
  public:
    explicit HeadlessHost(std::optional<SafeAreaInsets> safeArea = std::nullopt)
        : safeArea_(safeArea) {}

    engine::AudioDeviceFactory AudioOutput() const override { return {}; }
    bool PumpEvents() override {
        ApplySafeArea(safeArea_);
        return true;
    }
    engine::Renderer* FrameRenderer() override { return nullptr; }
    void Present() override {}
    std::shared_ptr<OrvFramework::Platform::UrlOpener> Browser() const override { return nullptr; }

  private:
    std::optional<SafeAreaInsets> safeArea_;
};

}  // namespace app
