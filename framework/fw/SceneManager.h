#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/async/BoundTask.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/fw/ManagerBase.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace OrvFramework::Fw {

// The scene flow: content scenes loaded beside the game-system scene by name, a table of the
// ones this manager loaded, and the dummy camera that renders while none is tracked.
//
// Names are exact and case-sensitive. A blank name (empty or white space) gives false. A scene
// that is loaded already, or whose load by this manager is still under way, gives false for
// AddScene and LoadScene. Only tracked scenes are ever unloaded; RemoveScene of any other name
// gives true. When the manager is destroyed while an operation waits, the operation writes one
// plain line (the cancellation's text) and gives false. Any other failure of the asset system
// (an unknown scene, a broken file) ends the operation's task with an engine::AssetError.
class SceneManager final : public ManagerBase {
    ORV_COMPONENT(SceneManager)

  public:
    // Asks the asset system for a scene by name; AssetDatabase::LoadSceneAsync unless replaced.
    using SceneLoader = std::function<engine::AsyncOperation<engine::Scene*>(std::string_view)>;

    SceneManager() = default;

    std::vector<ManagerType> GetInstanceTypes() override;
    // Takes the first camera on an active object among the loaded scenes as the dummy camera.
    void Initialize(Context& context) override;

    // Adds the scene as the active scene, then removes every other tracked scene one after the
    // other, then hides the dummy camera. True once that is done; false, as a cancelled load or
    // unload gives, when this manager is destroyed on the way.
    engine::Task<bool> LoadScene(std::string sceneName);
    // Loads the scene beside the others and tracks it; makes it active when isActive.
    engine::Task<bool> AddScene(std::string sceneName, bool isActive = false);
    // Stops tracking the scene and unloads it; the dummy camera is shown before the unload when
    // no tracked scene is left.
    engine::Task<bool> RemoveScene(std::string sceneName);
    // RemoveScene, then LoadScene (or AddScene) of the same name.
    engine::Task<bool> ReloadScene(std::string sceneName);
    engine::Task<bool> ReloadAddScene(std::string sceneName, bool isActive = false);
    // Completes at the first per-frame check (update phase, from the next frame on) that finds
    // the name of self's scene equal to the active scene's. Ends cancelled when this manager is
    // destroyed, and with a NullReferenceError at the check after self has been destroyed.
    engine::Task<> waitActive(engine::SceneObject& self);

    // The tracked names in the order their loads completed, and the scene tracked under a name
    // (null when none).
    std::vector<std::string> TrackedSceneNames() const;
    engine::Scene* TrackedScene(std::string_view sceneName) const;
    bool IsLoading(std::string_view sceneName) const;
    engine::Camera* DummyCamera() const { return _dummyCamera.Get(); }

    // Replaces the way scenes are requested (tests hold a load open with it); null restores
    // the asset database.
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    // LoadScene's steps; ends cancelled when this manager goes on the way.
    engine::BoundTask<bool> ReplaceScenes(std::string sceneName);
    engine::AsyncOperation<engine::Scene*> RequestScene(std::string_view sceneName) const;
    void SetDummyCameraActive(bool active) const;

    struct TrackedEntry {
        std::string name;
        engine::Ref<engine::Scene> handle;
    };
    std::vector<TrackedEntry>::iterator FindTracked(std::string_view sceneName);
    std::vector<TrackedEntry>::const_iterator FindTracked(std::string_view sceneName) const;

    // The scenes this manager loaded and has not removed, by the name given to the load, in the
    // order their loads completed (so the oldest goes first when LoadScene removes the others).
    std::vector<TrackedEntry> loadedScenes;
    // Names whose load has been asked for and has not ended yet.
    std::set<std::string, std::less<>> loadingScenes_;
    engine::Ref<engine::Camera> _dummyCamera;
    SceneLoader sceneLoader_;
};

// Empty or only white space: no scene name.
bool IsBlankSceneName(std::string_view sceneName);

// Registers SceneManager, GameSystemScene, EnvLightReload and AutoInactive with the component
// registry.
void RegisterSceneFlowComponents();

}  // namespace OrvFramework::Fw
