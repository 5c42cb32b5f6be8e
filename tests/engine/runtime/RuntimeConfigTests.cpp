/*
 * Checks that the devices handed over in a RuntimeConfig are in place during the life of the
 * Runtime and are taken out again when it is destroyed. The inner block ends that life, so the
 * checks after it see the state left behind.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/VideoDecoding.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/video/VideoDecoder.h"
#include "support/FixedWidthMeasurer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

TEST(RuntimeConfig, TheHostsDevicesServeTheRunAndGoWithIt) {
    auto measurer = std::make_shared<testsupport::FixedWidthMeasurer>();
    const auto decoder = app::VideoDecoding();
    std::vector<std::string> notes;
    {
        engine::RuntimeConfig config;
        config.textMeasurer = measurer;
        config.videoDecoder = decoder;
        // The factory is stored and runs at StartAudio, not at construction. It captures notes by
        // reference, so notes is declared outside the block: the device still writes to it when it
        // is closed with the runtime.
        config.audioDevice = [&notes](engine::AudioSystem&) {
            return std::make_unique<audiotest::NotedDevice>(notes);
        };
        engine::Runtime runtime(std::move(config));
        EXPECT_EQ(engine::TextMeasurer::Installed(), measurer.get());
        EXPECT_EQ(engine::VideoDecoder::Installed(), decoder.get());
        EXPECT_TRUE(notes.empty()) << "the device opens when the run starts its audio";
        runtime.StartAudio();
        EXPECT_EQ(engine::AudioSystem::Instance().Device().Name(), "noted");
    }
    EXPECT_EQ(engine::TextMeasurer::Installed(), nullptr);
    EXPECT_EQ(engine::VideoDecoder::Installed(), nullptr);
    EXPECT_TRUE(engine::AudioSystem::Instance().Device().IsSilent());
    EXPECT_EQ(notes, (std::vector<std::string>{"open", "close"}));
}

}  // namespace
