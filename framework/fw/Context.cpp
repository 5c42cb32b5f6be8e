/*
 * Starts the game systems in a fixed order and makes the context reachable only when they are
 * ready. OnCreate launches StartUp, which awaits the platform and then calls Publish for the
 * synchronous steps. Publish sets the static reference last, and that is what GetContextAsync
 * waits for. A start-up that stops or fails leaves the reference untouched, so callers waiting for
 * a context go on waiting.
 */
#include "framework/fw/Context.h"

#include <cmath>
#include <stdexcept>

#include "engine/async/FrameWait.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/fw/PreferenceKeys.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/fw/SimpleAudioManager.h"
#include "framework/mediation/MediationManager.h"
#include "framework/mediation/NetworkManager.h"
#include "framework/mediation/RemoteConfig.h"
#include "framework/qel/FilePrefs.h"
#include "platform/PlatformBridge.h"

namespace OrvFramework::Fw {

using OrvFramework::Platform::PlatformBridge;
using Qel::FilePrefs;

engine::Task<Context*> Context::GetContextAsync() {
    if (Context* published = Current()) {
        co_return published;
    }
    // One shared test, made on first use.
    static const std::function<bool()> isPublished = [] { return Current() != nullptr; };
    co_await engine::WaitUntil(isPublished);
    co_return Current();
}

void Context::OnCreate() {
    StartUp().Forget("Context.StartUp");
}

// A context destroyed while it starts says so once; its start-up, bound to it, then ends at its
// next resumption without touching it.
void Context::OnDestroy() {
    // A context in another state logs nothing here and keeps its state.
    if (state_ == State::Starting) {
        state_ = State::Stopped;
        engine::Log::Error("context start-up stopped: its object was destroyed first");
    }
}

engine::BoundTask<> Context::StartUp() {
    state_ = State::Starting;
    bool cancelled = false;
    try {
        cancelled = co_await engine::SuppressCancellation(
            PlatformBridge::InitializeAsync(Owner().DestroyToken()));
    } catch (const engine::OperationCanceled&) {
        // Caught ahead of the general handler, which would write state_ into the destroyed
        // component.
        throw;  // the context is gone: nothing of it is left to mark
    } catch (...) {
        state_ = State::Failed;
        throw;  // logged once as the start-up's unhandled error; the context is never published
    }
    // A cancellation reported as a flag ends the start-up as Stopped, with no error raised here.
    if (cancelled) {
        state_ = State::Stopped;
        co_return;
    }
    Publish();
}

// The order matters: preferences are opened before a key is read, and managers exist before the
// volume is handed to one of them.
void Context::Publish() {
    try {
        FilePrefs::Open();
        // Without a stored choice the platform's own vibration setting stays as it is.
        if (FilePrefs::HasKey(PreferenceKeys::Vibration)) {
            PlatformBridge::Vibration().Enabled = FilePrefs::GetBool(PreferenceKeys::Vibration);
        }
        ProjectSettings* settings = ProjectSettings::Instance();
        if (settings == nullptr) {
            throw std::runtime_error("the settings asset \"" +
                                     std::string(ProjectSettings::kResourcePath) +
                                     "\" cannot be loaded");
        }
        // The static reference is not set yet, so a manager being created must use the context it
        // is handed, not Current().
        managerRegistry.CreateManagers(*this, GetTransform(), settings->managerSettings);
        RestoreMasterVolume();
    } catch (...) {
        // Marks the failure and passes the error on to StartUp's task; the lines that publish are
        // skipped.
        state_ = State::Failed;
        throw;
    }
    // From here the waiters' per-frame test succeeds, so nothing they depend on may be set up
    // after this line.
    current = this;
    state_ = State::Published;
}

SceneManager* Context::GetSceneManager() const {
    return GetManager<SceneManager>();
}
// Looks up the exact type SimpleAudioManager; a manager registered only as AudioManagerBase gives
// null here, though RestoreMasterVolume finds it.
SimpleAudioManager* Context::GetAudioManager() const {
    return GetManager<SimpleAudioManager>();
}
NetworkManager* Context::GetNetworkManager() const {
    return GetManager<NetworkManager>();
}
RemoteConfig* Context::GetRemoteConfig() const {
    return GetManager<RemoteConfig>();
}
MediationManager* Context::GetMediationManager() const {
    return GetManager<MediationManager>();
}
PerformanceMonitor* Context::GetPerformanceMonitor() const {
    return GetManager<PerformanceMonitor>();
}

// Lets a saved volume replace the one the audio manager read from its mixer; with no saved key,
// the mixer's value stands.
void Context::RestoreMasterVolume() {
    if (!FilePrefs::HasKey(PreferenceKeys::MasterVolume)) {
        return;
    }
    const float volume = FilePrefs::GetFloat(PreferenceKeys::MasterVolume);
    // SetMasterVolume drops NaN itself but would clamp positive infinity to 1, full volume, so
    // both are stopped here.
    if (!std::isfinite(volume)) {
        engine::Log::Error("the stored master volume is not a finite number; it is ignored",
                           Owner().Name());
        return;
    }
    AudioManagerBase* audio = GetManager<AudioManagerBase>();
    if (audio == nullptr) {
        engine::Log::Error("a master volume is stored but no audio manager is registered",
                           Owner().Name());
        return;
    }
    // Clamped by the callee: a stored 1.5 is applied as 1.
    audio->SetMasterVolume(volume);
}

}  // namespace OrvFramework::Fw
