#pragma once

#include "engine/async/BoundTask.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/Managers.h"

namespace OrvFramework::Fw {

class SceneManager;
class SimpleAudioManager;
class MediationManager;
class NetworkManager;
class RemoteConfig;
class PerformanceMonitor;

// The service locator of the game-system scene. When it is created it runs the start-up (the
// platform step, the preference file, the vibration switch, the managers, the master volume)
// and then publishes itself; from then on the managers are reached through it.
class Context final : public engine::Behaviour {
    ORV_COMPONENT(Context)

  public:
    enum class State { Constructed, Starting, Published, Stopped, Failed };

    // Completes at once with a live published context, otherwise at the first per-frame test
    // that finds one. No time-out, no cancellation.
    static engine::Task<Context*> GetContextAsync();
    // The published context, or null (also once it has been destroyed).
    static Context* Current() { return current.Get(); }

    // The manager registered under exactly TManager, or null.
    template <class TManager>
    TManager* GetManager() const {
        return managerRegistry.GetManager<TManager>();
    }

    [[deprecated("新しい形式のGetManager<SceneManager>()を利用してください")]] SceneManager*
    GetSceneManager() const;
    [[deprecated(
        "新しい形式のGetManager<SimpleAudioManager>()を利用してください")]] SimpleAudioManager*
    GetAudioManager() const;
    [[deprecated("新しい形式のGetManager<NetworkManager>()を利用してください")]] NetworkManager*
    GetNetworkManager() const;
    [[deprecated("新しい形式のGetManager<RemoteConfig>()を利用してください")]] RemoteConfig*
    GetRemoteConfig() const;
    [[deprecated("新しい形式のGetManager<MediationManager>()を利用してください")]] MediationManager*
    GetMediationManager() const;
    [[deprecated(
        "新しい形式のGetManager<PerformanceMonitor>()を利用してください")]] PerformanceMonitor*
    GetPerformanceMonitor() const;

    const Managers& Registry() const { return managerRegistry; }
    State CurrentState() const { return state_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::BoundTask<> StartUp();
    // The steps after the platform step: preferences, managers, master volume, then published.
    void Publish();
    void RestoreMasterVolume();

    static inline engine::Ref<Context> current;
    Managers managerRegistry;
    State state_ = State::Constructed;
};

}  // namespace OrvFramework::Fw
