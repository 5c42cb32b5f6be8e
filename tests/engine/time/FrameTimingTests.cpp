/*
 * Runs frames through the test fixture and checks how their timings reach a reader. A finished
 * frame, measured by the tick or fed by hand, goes into a history; CaptureFrameTimings takes a
 * snapshot of it, and GetLatestTimings copies from that snapshot, newest first. A frame that ends
 * after the last capture therefore stays unseen until the next one. The state is static in
 * FrameTiming, so switches such as UseFedTimings and SetCollecting outlast the call and hold until
 * they are changed or the engine is reset.
 */
#include <array>
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineReset.h"
#include "engine/time/FrameTiming.h"
#include "support/EngineTest.h"

namespace {

using engine::FrameTiming;
using engine::FrameTimingRecord;

// Stands in for a renderer that learns the GPU time of the frame while the frame runs.
class ReportingRenderer : public engine::Behaviour {
    ORV_COMPONENT(ReportingRenderer)

  public:
    double gpuTime = 0.0;

  protected:
    void OnUpdate() override { FrameTiming::SetGpuFrameTime(gpuTime); }
};

// Asks for the given number of records and cuts the buffer to the number really copied, so the
// size of the result tells a test how many captured frames there were.
std::vector<double> CapturedCpuTimes(std::size_t requested) {
    std::vector<FrameTimingRecord> records(requested);
    records.resize(FrameTiming::GetLatestTimings(records));
    std::vector<double> times;
    for (const auto& record : records) {
        times.push_back(record.cpuFrameTime);
    }
    return times;
}

class FrameTimingCapture : public testsupport::EngineTest {};

TEST_F(FrameTimingCapture, YieldsNothingUntilAFinishedFrameHasBeenCaptured) {
    FrameTiming::CaptureFrameTimings();
    EXPECT_TRUE(CapturedCpuTimes(1).empty()) << "no frame has finished yet";
    Frame();
    EXPECT_TRUE(CapturedCpuTimes(1).empty()) << "the frame finished after the last capture";
    FrameTiming::CaptureFrameTimings();
    EXPECT_EQ(CapturedCpuTimes(1).size(), 1u);
}

TEST_F(FrameTimingCapture, MeasuresTheCpuTimeOfTheWholeTick) {
    // Both clock readings lie outside the tick, so their distance is an upper bound for the
    // measured time on a machine of any speed.
    const auto before = std::chrono::steady_clock::now();
    Frame();
    const std::chrono::duration<double, std::milli> outside =
        std::chrono::steady_clock::now() - before;

    FrameTiming::CaptureFrameTimings();
    std::array<FrameTimingRecord, 1> latest{};
    ASSERT_EQ(FrameTiming::GetLatestTimings(latest), 1u);
    EXPECT_GE(latest[0].cpuFrameTime, 0.0);
    EXPECT_LE(latest[0].cpuFrameTime, outside.count()) << "measured inside the tick";
    EXPECT_EQ(latest[0].gpuFrameTime, 0.0) << "no renderer reported a GPU time";
}

TEST_F(FrameTimingCapture, AFrameFinishesWithTheGpuTimeReportedDuringIt) {
    auto& renderer = Create("Renderer").AddComponent<ReportingRenderer>();
    renderer.gpuTime = 4.5;
    Frame();
    FrameTiming::CaptureFrameTimings();
    std::array<FrameTimingRecord, 1> latest{};
    ASSERT_EQ(FrameTiming::GetLatestTimings(latest), 1u);
    EXPECT_EQ(latest[0].gpuFrameTime, 4.5);

    // A disabled renderer gets no OnUpdate and reports nothing, so a 4.5 left over from the frame
    // before would show up here.
    renderer.SetEnabled(false);
    Frame();
    FrameTiming::CaptureFrameTimings();
    ASSERT_EQ(FrameTiming::GetLatestTimings(latest), 1u);
    EXPECT_EQ(latest[0].gpuFrameTime, 0.0) << "a report holds for its own frame only";
}

TEST_F(FrameTimingCapture, CopiesTheLatestFramesNewestFirstUpToTheRequestAndTheHistory) {
    FrameTiming::UseFedTimings();
    for (int ms = 1; ms <= 6; ++ms) {
        FrameTiming::FeedFinishedFrame({static_cast<double>(ms), 0.0});
    }
    FrameTiming::CaptureFrameTimings();
    EXPECT_EQ(CapturedCpuTimes(2), (std::vector<double>{6.0, 5.0}));
    // Ten are requested but six were fed, so this holds only while kHistoryCapacity is at most 6;
    // a larger history needs a longer loop above.
    EXPECT_EQ(CapturedCpuTimes(10).size(), FrameTiming::kHistoryCapacity);
    EXPECT_EQ(CapturedCpuTimes(10).front(), 6.0);
    EXPECT_TRUE(CapturedCpuTimes(0).empty());
}

TEST_F(FrameTimingCapture, ACaptureIsASnapshot) {
    FrameTiming::UseFedTimings();
    FrameTiming::FeedFinishedFrame({1.0, 0.0});
    FrameTiming::CaptureFrameTimings();
    FrameTiming::FeedFinishedFrame({2.0, 0.0});
    EXPECT_EQ(CapturedCpuTimes(1), std::vector<double>{1.0});
    FrameTiming::CaptureFrameTimings();
    EXPECT_EQ(CapturedCpuTimes(1), std::vector<double>{2.0});
}

TEST_F(FrameTimingCapture, FedTimingsReplaceTheMeasuredOnes) {
    FrameTiming::UseFedTimings();
    Frames(3);
    FrameTiming::CaptureFrameTimings();
    EXPECT_TRUE(CapturedCpuTimes(1).empty()) << "ticks add no measured frame";
}

TEST_F(FrameTimingCapture, WithoutCollectionNothingIsEverCaptured) {
    // A captured frame must exist before collection stops, or the empty result below would not
    // show that anything was dropped.
    Frame();
    FrameTiming::CaptureFrameTimings();
    FrameTiming::SetCollecting(false);
    EXPECT_TRUE(CapturedCpuTimes(1).empty()) << "switching off drops what was kept";
    Frame();
    FrameTiming::FeedFinishedFrame({1.0, 0.0});
    FrameTiming::CaptureFrameTimings();
    EXPECT_TRUE(CapturedCpuTimes(1).empty());

    FrameTiming::SetCollecting(true);
    Frame();
    FrameTiming::CaptureFrameTimings();
    // Four are requested so that a frame kept from before the switch would raise the count above
    // one.
    EXPECT_EQ(CapturedCpuTimes(4).size(), 1u) << "only frames finished since";
}

TEST_F(FrameTimingCapture, AFreshRunMeasuresAndCollectsAgain) {
    // Both switches leave their defaults, so the reset has to restore both: in fed mode the tick
    // below would add no frame, and without collection nothing would be kept.
    FrameTiming::UseFedTimings();
    FrameTiming::SetCollecting(false);
    engine::ResetEngineState();
    EXPECT_TRUE(FrameTiming::IsCollecting());
    Frame();
    FrameTiming::CaptureFrameTimings();
    EXPECT_EQ(CapturedCpuTimes(1).size(), 1u);
}

}  // namespace
