/*
 * A click starts a detached coroutine that waits for the scene-flow manager and then for the
 * overlay to be added.
 */
#include "game/OverlayOpener.h"

#include "engine/async/Task.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "framework/fw/SceneFlowAccess.h"
#include "framework/fw/SceneManager.h"

namespace {

// Free of the opener: the button's scene may go while the overlay loads.
engine::Task<> AddOverlay(std::string sceneName) {
    engine::Task<OrvFramework::Fw::SceneManager*> access =
        OrvFramework::Fw::SceneFlowAsync(sceneName, "the overlay stays closed");
    OrvFramework::Fw::SceneManager* scenes = co_await access;
    if (scenes == nullptr) {
        co_return;
    }
    engine::Task<bool> added = scenes->AddScene(sceneName);
    // The result is awaited but not used: a refused overlay simply ends the coroutine.
    [[maybe_unused]] const bool opened = co_await added;
}

}  // namespace

void OverlayOpener::Fields(engine::FieldVisitor& v) {
    v("_sceneName", _sceneName);
}

void OverlayOpener::Open() {
    // AddOverlay takes the name by value, so the coroutine holds its own copy and needs nothing of
    // the opener once it waits.
    AddOverlay(_sceneName).Forget("OverlayOpener.Open");
}

void RegisterOverlayOpenerComponents() {
    engine::ComponentRegistry::Register<OverlayOpener>();
    engine::Operations::Register<OverlayOpener>("Open", &OverlayOpener::Open);
}
