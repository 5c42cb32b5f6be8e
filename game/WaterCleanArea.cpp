#include "game/WaterCleanArea.h"

#include <algorithm>

#include "engine/async/FrameWait.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/WaterCrossFade.h"

void WaterCleanArea::Fields(engine::FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("requireMoney", requireMoney);
    v("time", time);
    v("_waterCrossFade", _waterCrossFade);
}

void WaterCleanArea::OnFirstFrame() {
    if (_waterCrossFade.Get() == nullptr) {
        engine::Log::Error("WaterCleanArea: _waterCrossFade is not set", Owner().Name());
        return;
    }
    SetRate(from);
}

void WaterCleanArea::Run() {
    if (_isRunning) {
        return;
    }
    _isRunning = true;
    CleanAsync().Forget("WaterCleanArea.CleanAsync");
}

void WaterCleanArea::SetRate(float rate) const {
    if (WaterCrossFade* fade = _waterCrossFade.Get()) {
        fade->SetRate(rate);
    }
}

engine::Task<> WaterCleanArea::CleanAsync() {
    // Cancelled when this area is destroyed: the wait then ends the task, quietly, before it
    // touches the area again.
    const engine::CancellationToken destroyed = DestroyToken();
    float currentTime = 0.0f;
    SetRate(from);
    while (currentTime < time) {
        // The step of the frame in which this one runs, read before the wait.
        currentTime += engine::Time::DeltaTime();
        co_await engine::NextFrame(destroyed);
        SetRate(from + std::clamp(currentTime / time, 0.0f, 1.0f) * (to - from));
    }
    _onCleaned.OnNext(0);
    _onCleaned.OnCompleted();
}
