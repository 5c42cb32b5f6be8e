#include "engine/time/FrameTiming.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The latest finished frames, oldest overwritten first. Fixed storage: the frame loop touches
// it every frame and must not allocate.
struct FrameHistory {
    std::array<FrameTimingRecord, FrameTiming::kHistoryCapacity> records{};
    std::size_t count = 0;
    std::size_t next = 0;  // slot the next finished frame goes into

    void Add(const FrameTimingRecord& record) {
        records[next] = record;
        next = (next + 1) % records.size();
        count = std::min(count + 1, records.size());
    }
    // The i-th newest record; i < count.
    const FrameTimingRecord& Newest(std::size_t i) const {
        return records[(next + records.size() - 1 - i) % records.size()];
    }
    void Clear() {
        count = 0;
        next = 0;
    }
};

struct FrameTimingState {
    FrameHistory finished;
    FrameHistory captured;
    Clock::time_point frameStart{};
    bool frameOpen = false;
    double pendingGpuTime = 0.0;
    bool collecting = true;
    bool measuring = true;
};

FrameTimingState& State() {
    static FrameTimingState state;
    return state;
}

}  // namespace

void FrameTiming::BeginFrame() {
    FrameTimingState& state = State();
    state.frameStart = Clock::now();
    state.frameOpen = true;
}

void FrameTiming::EndFrame() {
    FrameTimingState& state = State();
    if (!state.frameOpen) {
        return;
    }
    state.frameOpen = false;
    if (!state.collecting || !state.measuring) {
        return;
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - state.frameStart;
    state.finished.Add(FrameTimingRecord{elapsed.count(), state.pendingGpuTime});
    // The renderer draws after the frame has closed and its timer answers come late anyway, so
    // a GPU time reported between frames belongs to the next finished frame, and only to it.
    state.pendingGpuTime = 0.0;
}

void FrameTiming::SetGpuFrameTime(double milliseconds) {
    State().pendingGpuTime = milliseconds;
}

void FrameTiming::CaptureFrameTimings() {
    FrameTimingState& state = State();
    if (!state.collecting) {
        state.captured.Clear();
        return;
    }
    state.captured = state.finished;
}

std::size_t FrameTiming::GetLatestTimings(std::span<FrameTimingRecord> records) {
    const FrameHistory& captured = State().captured;
    const std::size_t copied = std::min(records.size(), captured.count);
    for (std::size_t i = 0; i < copied; ++i) {
        records[i] = captured.Newest(i);
    }
    return copied;
}

void FrameTiming::SetCollecting(bool collecting) {
    FrameTimingState& state = State();
    state.collecting = collecting;
    if (!collecting) {
        state.finished.Clear();
        state.captured.Clear();
    }
}

bool FrameTiming::IsCollecting() {
    return State().collecting;
}

void FrameTiming::UseFedTimings() {
    State().measuring = false;
}

void FrameTiming::FeedFinishedFrame(const FrameTimingRecord& record) {
    FrameTimingState& state = State();
    if (state.collecting) {
        state.finished.Add(record);
    }
}

void FrameTiming::Reset() {
    State() = FrameTimingState{};
}

}  // namespace engine
