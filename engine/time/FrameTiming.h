#pragma once

#include <cstddef>
#include <span>

namespace engine {

// The timing of one finished frame, in milliseconds.
struct FrameTimingRecord {
    // Wall time of the whole frame on the main thread, from the start of the frame loop's tick
    // to its end, on a steady clock.
    double cpuFrameTime = 0.0;
    // Time the renderer reported for the frame's GPU work; 0 when nothing was reported (there
    // is no GPU renderer yet).
    double gpuFrameTime = 0.0;
};

// Frame-timing capture. The frame loop measures every frame; a reader first captures the
// timings of the frames finished so far, then copies the latest of them. A capture is a
// snapshot: frames that finish after it show only after the next capture. Main thread only.
class FrameTiming {
  public:
    // Finished frames kept for a capture; a reader gets at most this many.
    static constexpr std::size_t kHistoryCapacity = 4;

    // Called by the frame loop around each whole frame.
    static void BeginFrame();
    static void EndFrame();

    // Called by the renderer once it knows a GPU time (it draws after the frame has closed); the
    // next frame to finish carries it. Frames with no report finish with a GPU time of 0.
    static void SetGpuFrameTime(double milliseconds);

    // Takes a snapshot of the timings of the frames finished so far. Yields nothing while
    // timings are not collected.
    static void CaptureFrameTimings();
    // Copies the timings of up to records.size() of the latest captured frames, newest first,
    // and returns how many it copied: 0 before any frame has finished and been captured.
    static std::size_t GetLatestTimings(std::span<FrameTimingRecord> records);

    // Whether frame timings are collected at all (true on a fresh run). Switching it off drops
    // the frames kept so far, as on a device that gathers no timing statistics.
    static void SetCollecting(bool collecting);
    static bool IsCollecting();

    // For tests: from now until Reset, frames finish without a measured timing, so only the
    // timings handed to FeedFinishedFrame are ever captured.
    static void UseFedTimings();
    // For tests: adds a finished frame with these timings, as if a frame had just ended.
    static void FeedFinishedFrame(const FrameTimingRecord& record);

    // Back to a fresh run: no finished frames, nothing captured, measuring and collecting on.
    static void Reset();
};

}  // namespace engine
