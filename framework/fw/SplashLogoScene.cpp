/*
 * Hands over from the splash video to the startup scene. OnCreate hooks the player's end-of-clip
 * event; OnVideoEnd then starts a detached coroutine that waits for the Context and runs
 * LoadStartupScene.
 */
#include "framework/fw/SplashLogoScene.h"

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Context.h"
#include "framework/fw/StartupSceneLoad.h"

namespace OrvFramework::Fw {
namespace {

// Takes the name by value and touches no component, so the wait can outlast the splash object. A
// null context ends it without a log line.
engine::Task<> LoadStartupSceneOnceReady(std::string caller) {
    Context* context = co_await Context::GetContextAsync();
    if (context == nullptr) {
        co_return;
    }
    co_await LoadStartupScene(*context, caller);
}

}  // namespace

void SplashLogoScene::Fields(engine::FieldVisitor& v) {
    v("_videoPlayer", _videoPlayer);
}

void SplashLogoScene::OnCreate() {
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr) {
        engine::Log::Error("no video player is set; the splash never moves on", Owner().Name());
        return;
    }
    const engine::Ref<SplashLogoScene> self(this);
    player->AddClipEndListener([self](engine::VideoPlayer& ended) {
        if (SplashLogoScene* splash = self.Get()) {
            splash->OnVideoEnd(ended);
        }
    });
}

void SplashLogoScene::OnVideoEnd(engine::VideoPlayer&) {
    LoadStartupSceneOnceReady(Owner().Name()).Forget("SplashLogoScene.OnVideoEnd");
}

}  // namespace OrvFramework::Fw
