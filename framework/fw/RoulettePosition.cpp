#include "framework/fw/RoulettePosition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace OrvFramework::Fw {
namespace {

constexpr int kSteps = 10000;
constexpr float kStep = 0.0001f;

}  // namespace

RoulettePosition::RoulettePosition(float duration, bool pingPong)
    : duration(duration), pingPong(pingPong) {
    if (!(std::isfinite(duration) && duration > 0.0f)) {
        throw std::invalid_argument("RoulettePosition: the duration " +
                                    fmt::format("{}", duration) +
                                    " is not a finite number of seconds above 0");
    }
}

void RoulettePosition::Play(bool reset) {
    if (reset) {
        elapsedTime = 0.0f;
        isReversed = false;
    }
    isPlaying = true;
}

void RoulettePosition::Stop() {
    isPlaying = false;
}

void RoulettePosition::Tick(float deltaTime) {
    if (!isPlaying) {
        return;
    }
    if (!(std::isfinite(deltaTime) && deltaTime >= 0.0f)) {
        engine::Log::Error("RoulettePosition.Tick: the delta time " + fmt::format("{}", deltaTime) +
                           " is not a finite number of seconds at least 0; ignored");
        return;
    }
    // Summed in double first: a float sum past the float range would never wrap.
    const double exact = static_cast<double>(elapsedTime) + deltaTime;
    if (exact >= static_cast<double>(duration) * kLoopedSweeps ||
        exact > std::numeric_limits<float>::max()) {
        WrapInOneStep(exact);
        return;
    }
    // Below the bound the elapsed time is under kLoopedSweeps durations, so each subtraction
    // takes a whole duration off and the loop ends within kLoopedSweeps rounds.
    elapsedTime += deltaTime;
    while (elapsedTime >= duration) {
        elapsedTime -= duration;
        isReversed = !isReversed;
    }
}

void RoulettePosition::WrapInOneStep(double elapsed) {
    // fmod is exact, and so is doubling a float: the remainder of two sweeps tells the parity
    // of the whole sweeps and, less one duration when odd, the time into the last one.
    const double twoSweeps = 2.0 * duration;
    double rest = std::fmod(elapsed, twoSweeps);
    if (rest >= duration) {
        rest -= duration;
        isReversed = !isReversed;
    }
    // The rest lies below the duration; rounded to float it may reach it.
    elapsedTime = std::min(static_cast<float>(rest), std::nextafter(duration, 0.0f));
}

float RoulettePosition::GetPosition() const {
    int n = static_cast<int>(std::floor(elapsedTime / duration * kSteps));
    n = std::clamp(n, 0, kSteps - 1);
    if (pingPong && isReversed) {
        n = kSteps - 1 - n;
    }
    return static_cast<float>(n) * kStep;
}

}  // namespace OrvFramework::Fw
