#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/time/FrameTiming.h"
#include "framework/fw/ManagerBase.h"
#include "services/EventParameters.h"

namespace OrvFramework::Fw {

// Measures how the game runs: every frame it reads the timing of the latest finished frame and
// keeps the CPU times of the last ten, and it turns those and the allocator's counters into
// frame rate, frame times (milliseconds) and memory (megabytes) for the periodic event.
class PerformanceMonitor : public ManagerBase {
    ORV_COMPONENT(PerformanceMonitor)

  public:
    // How many frame times frameTimes keeps.
    static constexpr int FrameTimeSampleCount = 10;

    // The keys of MakePerformanceLogData, in the order it adds them.
    static constexpr std::string_view kFpsKey = "fps";
    static constexpr std::string_view kCpuFrameTimeKey = "cpu_frame_time_ms";
    static constexpr std::string_view kGpuFrameTimeKey = "gpu_frame_time_ms";
    static constexpr std::string_view kAverageFrameTimeKey = "average_frame_time_ms";
    static constexpr std::string_view kUsedMemoryKey = "used_memory_mb";
    static constexpr std::string_view kUnusedMemoryKey = "unused_memory_mb";

    PerformanceMonitor();

    std::vector<ManagerType> GetInstanceTypes() override;
    // Puts one frame time of 0 into frameTimes, so the figures read 0 until frames are captured.
    void Initialize(Context& context) override;

    // 1000 / AverageFrameTime, or 0 when the average is 0.
    float FPS() const;
    // Mean of the kept frame times, in milliseconds. Throws std::logic_error when none is kept
    // (only before Initialize).
    float AverageFrameTime() const;
    // CPU and GPU time of the latest captured frame, in milliseconds.
    float CpuFrameTime() const { return cpuFrameTime; }
    float GpuFrameTime() const { return gpuFrameTime; }
    // What the allocator has handed out, and what it holds reserved but unused, in megabytes
    // with a resolution of one kilobyte.
    float UsedMemory() const;
    float UnusedMemory() const;

    // A new map of the six figures as event texts, in key order above. The caller owns it.
    services::EventParameters MakePerformanceLogData() const;

    // The kept CPU frame times, oldest first.
    std::vector<float> FrameTimes() const;

    // Megabytes of a byte count, in whole kilobytes rounded down.
    static float ToMegabytes(std::int64_t bytes);

  protected:
    void OnUpdate() override;

  private:
    // The kept frame times, oldest first. Fixed storage holding one more than the kept count:
    // a new time is appended before the oldest is dropped, and the step must not allocate.
    class FrameTimeQueue {
      public:
        void Enqueue(float time);
        void Dequeue();
        std::size_t Count() const { return count_; }
        const float* begin() const { return times_.data(); }
        const float* end() const { return times_.data() + count_; }

      private:
        std::array<float, FrameTimeSampleCount + 1> times_{};
        std::size_t count_ = 0;
    };

    void CaptureLatestFrame();

    float cpuFrameTime = 0.0f;
    float gpuFrameTime = 0.0f;
    std::array<engine::FrameTimingRecord, 1> frameTimings;
    FrameTimeQueue frameTimes;
};

// Registers the monitor's component type.
void RegisterPerformanceComponents();

}  // namespace OrvFramework::Fw
