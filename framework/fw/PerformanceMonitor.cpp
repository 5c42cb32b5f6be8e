/*
 * Samples frame timing once per update and derives the performance figures from the samples on
 * request. OnUpdate leads to CaptureLatestFrame, which stores the latest CPU and GPU times and
 * pushes the CPU time into a short queue. The averages read that queue, while the memory figures
 * query the engine's counters at the time of the call. Initialize has to run before an average is
 * asked for, since it supplies the first entry.
 */
#include "framework/fw/PerformanceMonitor.h"

#include <stdexcept>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MemoryCounters.h"
#include "framework/fw/EventNumber.h"

namespace OrvFramework::Fw {

void PerformanceMonitor::FrameTimeQueue::Enqueue(float time) {
    // Never full here: the per-frame step dequeues as soon as one more than the kept count is in.
    if (count_ < times_.size()) {
        times_[count_++] = time;
    }
}

void PerformanceMonitor::FrameTimeQueue::Dequeue() {
    if (count_ == 0) {
        return;
    }
    // Shifting keeps the oldest time at index 0, so begin and end span one contiguous run. With at
    // most eleven entries this costs ten moves at most.
    for (std::size_t i = 1; i < count_; ++i) {
        times_[i - 1] = times_[i];
    }
    --count_;
}

PerformanceMonitor::PerformanceMonitor() : frameTimings{} {}

std::vector<ManagerType> PerformanceMonitor::GetInstanceTypes() {
    return {ManagerType::Of<PerformanceMonitor>()};
}

void PerformanceMonitor::Initialize(Context&) {
    // This 0 counts as a sample until ten captured frames have pushed it out: after a single frame
    // of 20 ms the average is 10 ms and FPS gives 100.
    frameTimes.Enqueue(0.0f);
}

void PerformanceMonitor::OnUpdate() {
    CaptureLatestFrame();
}

void PerformanceMonitor::CaptureLatestFrame() {
    engine::FrameTiming::CaptureFrameTimings();
    // Without a timing record the previous figures and the queue stay as they are, so no stale
    // time is counted twice.
    if (engine::FrameTiming::GetLatestTimings(frameTimings) == 0) {
        return;
    }
    cpuFrameTime = static_cast<float>(frameTimings[0].cpuFrameTime);
    gpuFrameTime = static_cast<float>(frameTimings[0].gpuFrameTime);
    frameTimes.Enqueue(cpuFrameTime);
    // Only the eleventh entry triggers the drop, which brings the queue back to ten.
    if (frameTimes.Count() > static_cast<std::size_t>(FrameTimeSampleCount)) {
        frameTimes.Dequeue();
    }
}

float PerformanceMonitor::AverageFrameTime() const {
    if (frameTimes.Count() == 0) {
        throw std::logic_error("PerformanceMonitor has no frame times: it was never initialised");
    }
    double sum = 0.0;
    for (const float time : frameTimes) {
        sum += time;
    }
    return static_cast<float>(sum / static_cast<double>(frameTimes.Count()));
}

float PerformanceMonitor::FPS() const {
    const float average = AverageFrameTime();
    return average > 0.0f ? 1000.0f / average : 0.0f;
}

float PerformanceMonitor::ToMegabytes(std::int64_t bytes) {
    constexpr float kMegabytesPerKilobyte = 0.0009765625f;
    // The shift drops the part below a whole kilobyte before the conversion to float: 1,572,864
    // bytes become 1536 kilobytes, then 1.5 megabytes.
    return static_cast<float>(bytes >> 10) * kMegabytesPerKilobyte;
}

float PerformanceMonitor::UsedMemory() const {
    return ToMegabytes(engine::MemoryCounters::TotalAllocatedBytes());
}

float PerformanceMonitor::UnusedMemory() const {
    return ToMegabytes(engine::MemoryCounters::TotalUnusedReservedBytes());
}

// Captures nothing itself: the frame figures are those of the last update. Before Initialize the
// call throws, through FPS and AverageFrameTime.
services::EventParameters PerformanceMonitor::MakePerformanceLogData() const {
    services::EventParameters data;
    data.Set(kFpsKey, FormatEventNumber(FPS()));
    data.Set(kCpuFrameTimeKey, FormatEventNumber(CpuFrameTime()));
    data.Set(kGpuFrameTimeKey, FormatEventNumber(GpuFrameTime()));
    data.Set(kAverageFrameTimeKey, FormatEventNumber(AverageFrameTime()));
    data.Set(kUsedMemoryKey, FormatEventNumber(UsedMemory()));
    data.Set(kUnusedMemoryKey, FormatEventNumber(UnusedMemory()));
    return data;
}

std::vector<float> PerformanceMonitor::FrameTimes() const {
    return std::vector<float>(frameTimes.begin(), frameTimes.end());
}

void RegisterPerformanceComponents() {
    engine::ComponentRegistry::Register<PerformanceMonitor>();
}

}  // namespace OrvFramework::Fw
