#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetRef.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Template.h"

namespace OrvFramework::Qel {

// A loaded object asked for as a type it is not.
class InvalidCastError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// How an asset of type T is loaded by address: the load the cache starts for T. Specialise it
// for a type of your own with
//   using Result = std::shared_ptr<...>;               // what a load gives; null is empty
//   static constexpr std::string_view kKind = "...";   // for error texts
//   static engine::Task<Result> Start(std::string address);
//   static void Release(const Result& loaded);         // optional
// A load that fails ends its task with the error (an engine::AssetError for the loads below).
template <class T>
struct AddressableLoad;

// Shared assets by their path under the assets folder ("audio/Main.mixer.json"), through
// engine::Assets. The database keeps them for the run, so a release only drops the cache's hold.
template <engine::SharedAsset T>
struct AddressableLoad<T> {
    using Result = std::shared_ptr<T>;
    static constexpr std::string_view kKind = engine::AssetTraits<T>::kKind;
    static engine::Task<Result> Start(std::string address) {
        Result loaded = engine::Assets::Load<T>(address);
        if (loaded == nullptr) {
            throw engine::AssetError("cannot load " + std::string(kKind) + " \"" + address + "\"");
        }
        co_return loaded;
    }
};

// Scene-object templates by their GUID, through the asset database.
template <>
struct AddressableLoad<engine::Template> {
    using Result = std::shared_ptr<const engine::Template>;
    static constexpr std::string_view kKind = "template";
    static engine::Task<Result> Start(std::string guid);
};

// The type-blind handle of one started load: its completion and its release.
class AddressableHandle {
  public:
    // Starts the load of a T at the address; the handle's completion gives the result as a
    // std::any holding AddressableLoad<T>::Result, or an empty std::any for an empty result.
    template <class T>
    static AddressableHandle Start(const std::string& address) {
        using Load = AddressableLoad<T>;
        auto state = std::make_shared<State>();
        state->kind = std::string(Load::kKind);
        if constexpr (requires(const typename Load::Result& r) { Load::Release(r); }) {
            state->release = [](const std::any& loaded) {
                if (const auto* typed = std::any_cast<typename Load::Result>(&loaded)) {
                    Load::Release(*typed);
                }
            };
        }
        // The tracking coroutine ends with the load; it catches everything, so it never faults.
        Track<T>(Load::Start(address), state).Forget("AddressablesCache load");
        return AddressableHandle(std::move(state));
    }

    bool IsDone() const { return state_->done.IsCompleted(); }
    // Ends as the load ends, at once when it has; many callers may await it.
    engine::Task<std::any> Completion() const { return state_->done.Task(); }
    // The kind of asset the load was started as.
    const std::string& Kind() const { return state_->kind; }
    // Gives the loaded object back, once; a load still under way is given back when it ends.
    void Release();

  private:
    struct State {
        engine::TaskCompletionSource<std::any> done;
        std::string kind;
        std::function<void(const std::any&)> release;
        bool released = false;

        void ReleaseResult(const std::any& loaded) const {
            if (release && loaded.has_value()) {
                release(loaded);
            }
        }
    };

    explicit AddressableHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    template <class T>
    static engine::Task<> Track(engine::Task<typename AddressableLoad<T>::Result> load,
                                std::shared_ptr<State> state) {
        std::any result;
        try {
            auto loaded = co_await std::move(load);
            if (loaded != nullptr) {
                result = std::move(loaded);
            }
        } catch (...) {
            state->done.SetException(std::current_exception());
            co_return;
        }
        state->done.SetResult(result);
        if (state->released) {
            state->ReleaseResult(result);
        }
    }

    std::shared_ptr<State> state_;
};

// Starts the load of each asset address at most once, whatever type it is asked for as, and
// shares that load among all callers until ReleaseAll. A failed load stays cached: every later
// request for the address gets the same error. Main thread only; the cache must outlive the
// tasks of its LoadAsync calls only up to their first wait, so it may go while they wait.
class AddressablesCache {
  public:
    AddressablesCache() = default;

    // Starts loading the scene-object template with that GUID, unless its address has been
    // started before. Never waits.
    void Preload(const std::string& assetName) { Preload<engine::Template>(assetName); }
    // The same for an asset of type T.
    template <class T>
    void Preload(const std::string& assetName) {
        if (handles_.contains(assetName)) {
            return;
        }
        handles_.emplace(assetName, AddressableHandle::Start<T>(assetName));
    }

    // Preload, then the cached load's template (null for an empty result). Continues without
    // suspending when the load has finished. The load's error ends the task.
    engine::Task<std::shared_ptr<const engine::Template>> LoadAsync(std::string assetName) {
        return LoadAsync<engine::Template>(std::move(assetName));
    }
    // The same for T. A load started as another type whose result is not empty ends the task
    // with InvalidCastError; the cache entry stays as it is.
    template <class T>
    engine::Task<typename AddressableLoad<T>::Result> LoadAsync(std::string assetName) {
        Preload<T>(assetName);
        const AddressableHandle handle = handles_.at(assetName);
        engine::Task<std::any> completion = handle.Completion();
        std::any loaded = co_await std::move(completion);
        co_return CastTo<T>(loaded, handle, assetName);
    }

    // Releases every cached load (in address order) and empties the cache; the next request
    // of an address starts a new load.
    void ReleaseAll();

    std::size_t Count() const { return handles_.size(); }
    bool Contains(std::string_view assetName) const { return handles_.contains(assetName); }

  private:
    template <class T>
    static typename AddressableLoad<T>::Result CastTo(const std::any& loaded,
                                                      const AddressableHandle& handle,
                                                      const std::string& assetName) {
        using Result = typename AddressableLoad<T>::Result;
        if (!loaded.has_value()) {
            return Result{};
        }
        if (const auto* typed = std::any_cast<Result>(&loaded)) {
            return *typed;
        }
        throw InvalidCastError("the asset at \"" + assetName + "\" was loaded as a " +
                               handle.Kind() + " and is not a " +
                               std::string(AddressableLoad<T>::kKind));
    }

    std::map<std::string, AddressableHandle, std::less<>> handles_;
};

}  // namespace OrvFramework::Qel
