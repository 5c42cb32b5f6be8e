#pragma once

#include "app/Host.h"

namespace app {

// No window and no input: the run ends by frame count or by a signal.
class HeadlessHost final : public Host {
  public:
    engine::AudioDeviceFactory AudioOutput() const override { return {}; }
    bool PumpEvents() override { return true; }
    engine::Renderer* FrameRenderer() override { return nullptr; }
    void Present() override {}
    std::shared_ptr<OrvFramework::Platform::UrlOpener> Browser() const override { return nullptr; }
};

}  // namespace app
