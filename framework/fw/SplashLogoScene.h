#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace OrvFramework::Fw {

// The splash-video template: once its video player reaches the end of the clip it asks the
// scene flow for the startup scene. No timer, no minimum showing time, no skip. A looping clip
// asks again at each pass while the splash is still loaded; a request while the startup scene
// is loading or loaded starts nothing.
//
// File fields: "_videoPlayer" (the player whose clip is the splash).
class SplashLogoScene final : public engine::Behaviour {
    ORV_COMPONENT(SplashLogoScene)

  public:
    SplashLogoScene() = default;

    void Fields(engine::FieldVisitor& v) override;

    // Before creation only: the listener is added when the component is created.
    void SetVideoPlayer(engine::VideoPlayer* player) { _videoPlayer = player; }

    // The end-of-clip handler added to the video player; starts the load and returns.
    void OnVideoEnd(engine::VideoPlayer& player);

  protected:
    void OnCreate() override;

  private:
    engine::Ref<engine::VideoPlayer> _videoPlayer;
};

}  // namespace OrvFramework::Fw
