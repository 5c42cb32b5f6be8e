#include "framework/fw/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/FrameWait.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/AutoInactive.h"
#include "framework/fw/EnvLightReload.h"
#include "framework/fw/Errors.h"
#include "framework/fw/GameSystemScene.h"

namespace OrvFramework::Fw {
namespace {

// Awaits an asset operation unless the token is cancelled first. The token is looked at before
// the result, so an operation that ended in the same frame as its owner still counts as
// cancelled. Loads answer within the call; an unload ends at the end of the frame and is seen
// at the next frame's check.
template <class T>
engine::Task<T> AwaitUnlessCancelled(engine::AsyncOperation<T> operation,
                                     engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!operation.IsDone()) {
        co_await engine::WaitUntil([&operation] { return operation.IsDone(); }, token);
    }
    T result = co_await operation;
    co_return result;
}

bool IsInActiveScene(const engine::Ref<engine::SceneObject>& target) {
    const engine::SceneObject* object = target.Get();
    if (object == nullptr) {
        throw NullReferenceError("waitActive: the scene object has been destroyed");
    }
    const engine::Scene* own = object->GetScene();
    const engine::Scene* active = engine::SceneSystem::ActiveScene();
    return own != nullptr && active != nullptr && own->Name() == active->Name();
}

}  // namespace

bool IsBlankSceneName(std::string_view sceneName) {
    return std::all_of(sceneName.begin(), sceneName.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::vector<ManagerType> SceneManager::GetInstanceTypes() {
    return {ManagerType::Of<SceneManager>()};
}

void SceneManager::Initialize(Context&) {
    _dummyCamera = engine::Camera::FindFirstActive();
}

engine::Task<bool> SceneManager::AddScene(std::string sceneName, bool isActive) {
    if (IsBlankSceneName(sceneName) || engine::SceneSystem::IsLoaded(sceneName) ||
        loadingScenes_.contains(sceneName)) {
        co_return false;
    }
    // Taken before the load: the loaded scene's hooks may destroy this manager.
    const engine::CancellationToken token = DestroyToken();
    const std::string ownerName = Owner().Name();
    loadingScenes_.insert(sceneName);
    engine::Scene* scene = nullptr;
    bool cancelled = false;
    try {
        engine::AsyncOperation<engine::Scene*> load = RequestScene(sceneName);
        scene = co_await AwaitUnlessCancelled(std::move(load), token);
    } catch (const engine::OperationCanceled& cancellation) {
        engine::Log::Plain(cancellation.what(), ownerName);
        cancelled = true;
    } catch (...) {
        loadingScenes_.erase(sceneName);
        throw;
    }
    if (cancelled) {
        co_return false;
    }
    loadingScenes_.erase(sceneName);
    if (scene == nullptr) {
        throw engine::AssetError("the load of scene \"" + sceneName + "\" gave no scene");
    }
    if (isActive) {
        engine::SceneSystem::SetActiveScene(*scene);
    }
    if (const auto stale = FindTracked(sceneName); stale != loadedScenes.end()) {
        // Tracked, yet no longer loaded: the scene went by other means and this load replaces it.
        stale->handle = scene;
    } else {
        loadedScenes.push_back({sceneName, scene});
    }
    co_return true;
}

engine::Task<bool> SceneManager::RemoveScene(std::string sceneName) {
    if (IsBlankSceneName(sceneName)) {
        co_return false;
    }
    const auto tracked = FindTracked(sceneName);
    if (tracked == loadedScenes.end()) {
        co_return true;
    }
    const engine::CancellationToken token = DestroyToken();
    const std::string ownerName = Owner().Name();
    const engine::Ref<engine::Scene> handle = tracked->handle;
    loadedScenes.erase(tracked);
    if (loadedScenes.empty()) {
        SetDummyCameraActive(true);
    }
    engine::Scene* scene = handle.Get();
    if (scene == nullptr) {
        throw engine::AssetError("scene \"" + sceneName +
                                 "\" was unloaded by other means and cannot be unloaded");
    }
    bool cancelled = false;
    try {
        co_await AwaitUnlessCancelled(engine::AssetDatabase::UnloadSceneAsync(*scene), token);
    } catch (const engine::OperationCanceled& cancellation) {
        engine::Log::Plain(cancellation.what(), ownerName);
        cancelled = true;
    }
    co_return !cancelled;
}

// Awaited results go through named locals, never straight into an if condition: g++ 12 resumes
// a garbage continuation when `if (co_await task)` awaits a task that suspended first.
engine::Task<bool> SceneManager::LoadScene(std::string sceneName) {
    // The add and the removals say themselves when they were cut short; the rest cannot be done.
    const engine::SuppressedResult<bool> replaced =
        co_await engine::SuppressCancellation(ReplaceScenes(std::move(sceneName)));
    co_return !replaced.cancelled && *replaced.value;
}

engine::BoundTask<bool> SceneManager::ReplaceScenes(std::string sceneName) {
    const bool added = co_await AddScene(sceneName, true);
    if (!added) {
        co_return false;
    }
    const std::vector<std::string> snapshot = TrackedSceneNames();
    for (const std::string& name : snapshot) {
        if (name == sceneName) {
            continue;
        }
        co_await RemoveScene(name);
    }
    if (!loadedScenes.empty()) {
        SetDummyCameraActive(false);
    }
    co_return true;
}

engine::Task<bool> SceneManager::ReloadScene(std::string sceneName) {
    const bool removed = co_await RemoveScene(sceneName);
    if (!removed) {
        co_return false;
    }
    const bool loaded = co_await LoadScene(std::move(sceneName));
    co_return loaded;
}

engine::Task<bool> SceneManager::ReloadAddScene(std::string sceneName, bool isActive) {
    const bool removed = co_await RemoveScene(sceneName);
    if (!removed) {
        co_return false;
    }
    const bool added = co_await AddScene(std::move(sceneName), isActive);
    co_return added;
}

engine::Task<> SceneManager::waitActive(engine::SceneObject& self) {
    const engine::Ref<engine::SceneObject> target(self);
    co_await engine::WaitUntil([target] { return IsInActiveScene(target); }, DestroyToken());
}

std::vector<std::string> SceneManager::TrackedSceneNames() const {
    std::vector<std::string> names;
    names.reserve(loadedScenes.size());
    for (const TrackedEntry& entry : loadedScenes) {
        names.push_back(entry.name);
    }
    return names;
}

engine::Scene* SceneManager::TrackedScene(std::string_view sceneName) const {
    const auto tracked = FindTracked(sceneName);
    return tracked != loadedScenes.end() ? tracked->handle.Get() : nullptr;
}

std::vector<SceneManager::TrackedEntry>::iterator SceneManager::FindTracked(
    std::string_view sceneName) {
    return std::find_if(loadedScenes.begin(), loadedScenes.end(),
                        [sceneName](const TrackedEntry& entry) { return entry.name == sceneName; });
}

std::vector<SceneManager::TrackedEntry>::const_iterator SceneManager::FindTracked(
    std::string_view sceneName) const {
    return std::find_if(loadedScenes.begin(), loadedScenes.end(),
                        [sceneName](const TrackedEntry& entry) { return entry.name == sceneName; });
}

bool SceneManager::IsLoading(std::string_view sceneName) const {
    return loadingScenes_.contains(sceneName);
}

void SceneManager::Fields(engine::FieldVisitor& v) {
    v("_dummyCamera", _dummyCamera);
}

// The asset system loads every scene additively and integrates it at once; it has no load
// priorities, so the priority the flow asks for (100) has nothing to select.
engine::AsyncOperation<engine::Scene*> SceneManager::RequestScene(
    std::string_view sceneName) const {
    return sceneLoader_ ? sceneLoader_(sceneName)
                        : engine::AssetDatabase::LoadSceneAsync(sceneName);
}

void SceneManager::SetDummyCameraActive(bool active) const {
    if (engine::Camera* camera = _dummyCamera.Get()) {
        camera->Owner().SetActive(active);
    }
}

void RegisterSceneFlowComponents() {
    engine::ComponentRegistry::Register<SceneManager>();
    engine::ComponentRegistry::Register<GameSystemScene>();
    engine::ComponentRegistry::Register<EnvLightReload>();
    engine::ComponentRegistry::Register<AutoInactive>();
}

}  // namespace OrvFramework::Fw
