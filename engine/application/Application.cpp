/*
 * Keeps the application's settings and notices in one process-wide state object, built on first
 * use. The Send methods push a value through a subject, and whoever subscribed through the
 * matching On method receives it. Only the pause value is also stored, so it can be asked for
 * later. Reset swaps in a fresh state, so later notices go through new subjects.
 */
#include "engine/application/Application.h"

#include <unistd.h>

#include <memory>

#include "engine/rx/Subject.h"

namespace engine {
namespace {

struct ApplicationState {
    std::string identifier = "com.orv.game";
    int qualityLevel = 2;
    std::unique_ptr<Subject<bool>> pause = std::make_unique<Subject<bool>>();
    std::unique_ptr<Subject<bool>> focus = std::make_unique<Subject<bool>>();
    bool paused = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

const std::string& Application::Identifier() {
    return State().identifier;
}

void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

int Application::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened to 64 bits before multiplying: 2,097,152 pages of 4,096 bytes are 8,589,934,592
    // bytes, which gives 8192.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

int Application::QualityLevel() {
    return State().qualityLevel;
}

void Application::SetQualityLevel(int level) {
    State().qualityLevel = level;
}

Observable<bool> Application::OnApplicationPause() {
    return State().pause->AsObservable();
}

Observable<bool> Application::OnApplicationFocus() {
    return State().focus->AsObservable();
}

void Application::SendPause(bool paused) {
    // Stored before the notice goes out, so a subscriber that calls IsPaused sees the new value.
    State().paused = paused;
    State().pause->OnNext(paused);
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::SendFocus(bool focused) {
    State().focus->OnNext(focused);
}

void Application::Reset() {
    State() = ApplicationState{};
}

}  // namespace engine
