/*
 * Feeds chosen frame timings and memory counts to a PerformanceMonitor and checks the figures it
 * derives from them. Frame times enter through FrameTiming and reach the monitor only when a frame
 * runs, while memory figures are read from MemoryCounters at the moment of the call. Both sources
 * are static state shared between tests, so a fixture switches to fed timings before its monitor
 * exists. Two further fixtures cover a monitor that was never initialised and one created by the
 * context's start-up.
 */
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/MemoryCounters.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameTiming.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/qel/FilePrefs.h"
#include "support/ContextBootTest.h"

namespace {

using engine::FrameTiming;
using engine::MemoryCounters;
using OrvFramework::Fw::Context;
using OrvFramework::Fw::PerformanceMonitor;
using ::testing::ElementsAre;
using ::testing::Pair;

// A monitor set up as the registry leaves it, reading fed frame timings and memory counts.
class PerformanceMonitorFigures : public testsupport::ContextBootTest<> {
  protected:
    // Fed timings are switched on first, so no measured frame can slip into the monitor's figures.
    PerformanceMonitorFigures() {
        FrameTiming::UseFedTimings();
        monitor_ = &InitializeWithoutStartUp<PerformanceMonitor>("PerformanceMonitor");
    }
    // Counts set by a test outlive its monitor. Without the reset, a later test that expects the
    // allocator's real figures could read them.
    ~PerformanceMonitorFigures() override { MemoryCounters::Reset(); }

    // One frame whose update captures a finished frame of these times.
    void CaptureFrame(double cpu, double gpu = 0.0) {
        // The order matters: the timing must be waiting before the frame runs, because the monitor
        // captures during that frame.
        FrameTiming::FeedFinishedFrame({cpu, gpu});
        Frame();
    }

    // Drops the keys and keeps the order of the log data, so tests can index the texts: 0 to 3 are
    // the frame figures, 4 is used memory and 5 is unused memory.
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (const auto& [key, value] : monitor_->MakePerformanceLogData()) {
            values.push_back(value);
        }
        return values;
    }

    PerformanceMonitor* monitor_ = nullptr;
};

TEST_F(PerformanceMonitorFigures, BeforeAnyFrameTimingEveryFrameFigureIsZero) {
    Frames(3);  // frames pass, but none has been fed
    // The single 0 comes from initialisation. Three frames without a timing must not add further
    // entries.
    EXPECT_THAT(monitor_->FrameTimes(), ElementsAre(0.0f));
    EXPECT_EQ(monitor_->CpuFrameTime(), 0.0f);
    EXPECT_EQ(monitor_->GpuFrameTime(), 0.0f);
    EXPECT_EQ(monitor_->AverageFrameTime(), 0.0f);
    EXPECT_EQ(monitor_->FPS(), 0.0f) << "a mean of 0 gives no infinite rate";
    const auto values = Values();
    // An assertion that stops the test, because the iterator arithmetic below needs at least four
    // values.
    ASSERT_EQ(values.size(), 6u);
    // Only the first four are compared, as the two memory texts depend on the real allocator here.
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 4),
              (std::vector<std::string>{"0", "0", "0", "0"}));
}

// One row of the averaging table: the CPU times fed in order, the queue expected afterwards from
// oldest to newest, and the mean and rate that follow from it. cpuTimes must not be empty, since
// the test reads its last element.
struct CapturedFrames {
    std::vector<double> cpuTimes;
    std::vector<float> kept;
    float average;
    float fps;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row,
// instead of dumping the bytes of the struct.
void PrintTo(const CapturedFrames& c, std::ostream* os) {
    *os << c.cpuTimes.size() << " frames, average " << c.average;
}

class PerformanceMonitorAverage : public PerformanceMonitorFigures,
                                  public ::testing::WithParamInterface<CapturedFrames> {};

TEST_P(PerformanceMonitorAverage, IsTheMeanOfTheTenLatestCpuTimesWithTheInitialZeroUntilPushedOut) {
    for (const double cpu : GetParam().cpuTimes) {
        // The GPU time is far from the CPU times on purpose: if it leaked into the mean, each row
        // would fail.
        CaptureFrame(cpu, 100.0);
    }
    EXPECT_EQ(monitor_->FrameTimes(), GetParam().kept);
    EXPECT_FLOAT_EQ(monitor_->AverageFrameTime(), GetParam().average);
    EXPECT_FLOAT_EQ(monitor_->FPS(), GetParam().fps);
    // The latest CPU time is reported on its own, unaffected by the averaging.
    EXPECT_EQ(monitor_->CpuFrameTime(), static_cast<float>(GetParam().cpuTimes.back()));
    EXPECT_EQ(monitor_->GpuFrameTime(), 100.0f) << "kept, but never part of the mean";
}

// The rate is 1000 divided by the mean in milliseconds. One frame of 20 shares the queue with the
// initial 0, so the mean is 20 / 2 = 10 and the rate 100. Nine frames of 16 give 144 / 10 = 14.4,
// and the tenth pushes the 0 out. Of fifteen frames the last ten stay, 6 to 15, with a mean of 105
// / 10 = 10.5.
INSTANTIATE_TEST_SUITE_P(
    Table, PerformanceMonitorAverage,
    ::testing::Values(CapturedFrames{{20.0}, {0.0f, 20.0f}, 10.0f, 100.0f},
                      CapturedFrames{std::vector<double>(9, 16.0),
                                     {0, 16, 16, 16, 16, 16, 16, 16, 16, 16},
                                     14.4f,
                                     1000.0f / 14.4f},
                      CapturedFrames{std::vector<double>(10, 16.0), std::vector<float>(10, 16.0f),
                                     16.0f, 62.5f},
                      CapturedFrames{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                     {6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                     10.5f,
                                     1000.0f / 10.5f}));

TEST_F(PerformanceMonitorFigures, AFrameWithoutTimingChangesNoFigure) {
    CaptureFrame(20.0, 3.0);
    // From here frames run without delivering a timing. The monitor must keep its last figures and
    // must not queue zeros or repeat the 20.
    FrameTiming::SetCollecting(false);
    Frames(5);
    EXPECT_THAT(monitor_->FrameTimes(), ElementsAre(0.0f, 20.0f));
    EXPECT_EQ(monitor_->CpuFrameTime(), 20.0f);
    EXPECT_EQ(monitor_->GpuFrameTime(), 3.0f);
}

TEST_F(PerformanceMonitorFigures, AnInactiveObjectCapturesNothing) {
    // The timing is still fed and the frame still runs, so only the inactive owner can explain the
    // unchanged queue.
    monitor_->Owner().SetActive(false);
    CaptureFrame(20.0);
    EXPECT_THAT(monitor_->FrameTimes(), ElementsAre(0.0f));
}

// The same byte count serves for used and unused memory, so both are held to the same rounding and
// the same text form.
struct MemoryCase {
    std::int64_t bytes;
    float megabytes;
    const char* text;
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << c.bytes << " bytes";
}

class PerformanceMonitorMemory : public PerformanceMonitorFigures,
                                 public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(PerformanceMonitorMemory, CountsWholeKilobytesAsMegabytes) {
    // The first count is reserved memory, the second is allocated memory. The reserved count is
    // made quite different, so a mix-up of the two would show.
    MemoryCounters::SetCountsForTests({4 * GetParam().bytes + 1000, GetParam().bytes});
    EXPECT_EQ(monitor_->UsedMemory(), GetParam().megabytes);
    EXPECT_EQ(Values()[4], GetParam().text);

    // Unused memory is reserved minus allocated, so the 5 bytes cancel out and leave exactly the
    // row's byte count.
    MemoryCounters::SetCountsForTests({GetParam().bytes + 5, 5});
    EXPECT_EQ(monitor_->UnusedMemory(), GetParam().megabytes) << "reserved but not handed out";
    EXPECT_EQ(Values()[5], GetParam().text);
}

// Bytes are cut to whole kilobytes before the division into megabytes: 1023 bytes are 0 KB and
// give 0, while 1024 bytes are 1 KB and give 1 / 1024 = 0.0009765625. The last row is 3 TB, whose
// kilobyte count no longer fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, PerformanceMonitorMemory,
    ::testing::Values(MemoryCase{1572864, 1.5f, "1.5"}, MemoryCase{1023, 0.0f, "0"},
                      MemoryCase{1024, 0.0009765625f, "0.0009765625"},
                      MemoryCase{2048, 0.001953125f, "0.001953125"},
                      MemoryCase{std::int64_t{3} << 40, 3145728.0f, "3145728"}));

TEST_F(PerformanceMonitorFigures, LogDataHoldsTheSixFiguresInOrderAsEventTexts) {
    // Filling the whole queue pushes out the initial 0, which would otherwise pull the mean below
    // 16.66667 and the rate above 60.
    for (int i = 0; i < PerformanceMonitor::FrameTimeSampleCount; ++i) {
        CaptureFrame(1000.0 / 60.0, 4.25);
    }
    // Reserved exceeds allocated by 2048 bytes, which gives the unused figure of 2 / 1024 =
    // 0.001953125.
    MemoryCounters::SetCountsForTests({1572864 + 2048, 1572864});

    const services::EventParameters data = monitor_->MakePerformanceLogData();
    EXPECT_THAT(
        data.Entries(),
        ElementsAre(Pair("fps", "60"), Pair("cpu_frame_time_ms", "16.66667"),
                    Pair("gpu_frame_time_ms", "4.25"), Pair("average_frame_time_ms", "16.66667"),
                    Pair("used_memory_mb", "1.5"), Pair("unused_memory_mb", "0.001953125")));
}

TEST_F(PerformanceMonitorFigures, EachCallGivesANewMapTheMonitorDoesNotKeep) {
    // Fed, so that the allocations between the calls cannot change the memory figures.
    MemoryCounters::SetCountsForTests({4096, 1024});
    services::EventParameters first = monitor_->MakePerformanceLogData();
    // Adding a seventh entry to the caller's copy must not show up in what the next call returns.
    first.Set("game_time", "1");
    const services::EventParameters second = monitor_->MakePerformanceLogData();
    EXPECT_EQ(first.Size(), 7u);
    EXPECT_EQ(second.Size(), 6u);
    EXPECT_EQ(monitor_->MakePerformanceLogData(), second);
}

TEST_F(PerformanceMonitorFigures, MemoryFiguresReadTheAllocatorWhenNotFed) {
    // Real counts vary from run to run, so only their sign can be checked.
    const engine::MemoryCounts counts = MemoryCounters::Read();
    EXPECT_GE(counts.allocatedBytes, 0);
    EXPECT_GE(counts.UnusedReservedBytes(), 0);
    EXPECT_GE(monitor_->UsedMemory(), 0.0f);
    EXPECT_GE(monitor_->UnusedMemory(), 0.0f);
}

// The set merges equal texts, so a size of 6 means that no two keys collide and no figure
// overwrites another in the log data.
TEST(PerformanceMonitorKeys, AreSixDistinctTexts) {
    const std::set<std::string_view> keys{
        PerformanceMonitor::kFpsKey,          PerformanceMonitor::kCpuFrameTimeKey,
        PerformanceMonitor::kGpuFrameTimeKey, PerformanceMonitor::kAverageFrameTimeKey,
        PerformanceMonitor::kUsedMemoryKey,   PerformanceMonitor::kUnusedMemoryKey};
    EXPECT_EQ(keys.size(), 6u);
}

class PerformanceMonitorUninitialised : public testsupport::EngineTest {};

TEST_F(PerformanceMonitorUninitialised, HasNoMeanToGive) {
    // The component is added directly, without the initialisation step that the other tests rely
    // on to queue the first 0.
    auto& monitor = Create("PerformanceMonitor").AddComponent<PerformanceMonitor>();
    EXPECT_TRUE(monitor.FrameTimes().empty()) << "the constructor makes the queue empty";
    // An empty queue has nothing to divide by. The rate and the log data both need the mean, so
    // they are expected to fail in the same way rather than report a number.
    EXPECT_THROW(monitor.AverageFrameTime(), std::logic_error);
    EXPECT_THROW(monitor.FPS(), std::logic_error);
    EXPECT_THROW(monitor.MakePerformanceLogData(), std::logic_error);
}

// The shipped template, created by the context's start-up from a one-entry manager list.
class PerformanceMonitorStartUp : public testsupport::ContextBootTest<> {
  protected:
    // The component type has to be registered before the boot, which builds the manager from its
    // template by type.
    PerformanceMonitorStartUp() {
        OrvFramework::Fw::RegisterPerformanceComponents();
        FrameTiming::UseFedTimings();
    }

    Context& Start() {
        WriteSettings({CopyShippedManager("PerformanceMonitor")});
        return Boot();
    }
};

TEST_F(PerformanceMonitorStartUp, RegistersUnderItsOwnTypeWithTheSingleZero) {
    Context& context = Start();
    // The later steps use this context and its manager, so the test stops here if the boot did not
    // publish it.
    ASSERT_EQ(Context::Current(), &context);
    PerformanceMonitor* monitor = context.GetManager<PerformanceMonitor>();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->Owner().Name(), "PerformanceMonitor") << "keeps its template's name";
    ASSERT_EQ(context.Registry().InOrder().size(), 1u) << "one type only";
    EXPECT_THAT(monitor->FrameTimes(), ElementsAre(0.0f));

    FrameTiming::FeedFinishedFrame({20.0, 0.0});
    Frame();
    // The mean of the initial 0 and the fed 20 is 10 ms, which makes 100 frames per second.
    EXPECT_EQ(monitor->FPS(), 100.0f) << "captures every frame once registered";
}

}  // namespace
