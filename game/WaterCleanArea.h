#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

class WaterCrossFade;

// The cleaning area: once started, it fades the water from `from` to `to` over `time` seconds
// of game time and then sends its cleaned event, once in its life.
class WaterCleanArea final : public engine::Behaviour {
    ORV_COMPONENT(WaterCleanArea)

  public:
    WaterCleanArea() = default;

    // Starts the cleaning on the first call; later calls do nothing. The first step runs
    // inside the call: with a time of 0 or less the cleaned event is sent before it returns.
    // The cleaning is bound to this area: when the area is destroyed it stops and writes
    // nothing more (a replay during the cleaning leaves the shared water alone).
    void Run();

    // One event (0) when the water is clean, then completion. A subject: a subscriber gets
    // only what comes after it subscribed.
    engine::Observable<std::uint32_t> onCleaned() const { return _onCleaned.AsObservable(); }
    bool isRunning() const { return _isRunning; }

    void Fields(engine::FieldVisitor& v) override;

    float from = 0.0f;
    float to = 1.0f;
    int requireMoney = 100;
    float time = 1.0f;

  protected:
    void OnFirstFrame() override;

  private:
    engine::Task<> CleanAsync();
    void SetRate(float rate) const;

    engine::Ref<WaterCrossFade> _waterCrossFade;
    bool _isRunning = false;
    engine::Subject<std::uint32_t> _onCleaned;
};
