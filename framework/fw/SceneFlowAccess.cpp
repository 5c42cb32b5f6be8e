/*
 * Waits for the context and hands out its scene manager, logging once when there is none.
 */
#include "framework/fw/SceneFlowAccess.h"

#include "engine/core/Log.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneManager.h"

namespace OrvFramework::Fw {

// Both texts are taken by value because they are read after the co_await, when the caller's
// strings may be gone.
engine::Task<SceneManager*> SceneFlowAsync(std::string asker, std::string undone) {
    Context* context = co_await Context::GetContextAsync();
    SceneManager* scenes = context != nullptr ? context->GetManager<SceneManager>() : nullptr;
    if (scenes == nullptr) {
        engine::Log::Error("no scene manager is registered; " + undone, asker);
    }
    co_return scenes;
}

}  // namespace OrvFramework::Fw
