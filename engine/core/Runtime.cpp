/*
 * Keeps the current runtime in a file-level pointer and drives the shared clock: construction
 * resets time and the log counters, Tick advances time, and Report reads both back as JSON.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
    Time::Reset();
    Log::ResetCounters();
    g_current = this;
}

// Clears the pointer only while it still names this runtime: if A and then B are built, destroying
// A leaves B current.
Runtime::~Runtime() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

Runtime* Runtime::Current() { return g_current; }

bool Runtime::Start(std::string_view firstScene) {
    (void)firstScene;
    return true;
}

void Runtime::Tick(float realStep) { Time::Advance(realStep); }

nlohmann::json Runtime::Report() const {
    return nlohmann::json{{"frames", Time::FrameCount()},
                          {"gameTime", Time::GameTime()},
                          {"activeScene", ""},
                          {"loadedScenes", nlohmann::json::array()},
                          {"errors", Log::ErrorCount()}};
}

}  // namespace engine
