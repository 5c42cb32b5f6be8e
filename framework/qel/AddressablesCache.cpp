/*
 * Starts template loads by GUID and gives loaded results back, at once for a finished load or
 * through its tracking coroutine for one still running.
 */
#include "framework/qel/AddressablesCache.h"

#include "engine/assets/AssetDatabase.h"

namespace OrvFramework::Qel {

engine::Task<std::shared_ptr<const engine::Template>> AddressableLoad<engine::Template>::Start(
    std::string guid) {
    engine::AsyncOperation<Result> operation = engine::AssetDatabase::LoadTemplateAsync(guid);
    Result loaded = co_await operation;
    co_return loaded;
}

void AddressableHandle::Release() {
    if (state_->released) {
        return;
    }
    state_->released = true;
    // The flag set above makes Track release the result when the load ends.
    if (!IsDone()) {
        return;
    }
    engine::Task<std::any> completion = Completion();
    // A failed load has no result to give back.
    if (completion.Status() == engine::TaskStatus::Completed) {
        state_->ReleaseResult(completion.Result());
    }
}

void AddressablesCache::ReleaseAll() {
    for (auto& [address, handle] : handles_) {
        handle.Release();
    }
    handles_.clear();
}

}  // namespace OrvFramework::Qel
