/*
 * Plays a scripted clip in place of real decoding, so that a test knows each frame's time and how
 * the clip finishes. Open ignores the path and gives each stream its own copy of the script and
 * its own position, so streams from one decoder do not affect each other.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/video/VideoDecoder.h"

namespace testsupport {

// A decoder whose every clip is `frames` white frames of `size` x `size` pixels, each shown
// for `frameSeconds`; then the clip ends, or, with `failAtEnd`, the next frame fails to decode.
class FakeVideoDecoder final : public engine::VideoDecoder {
  public:
    struct Script {
        int frames = 2;
        double frameSeconds = 1.0 / 16.0;
        int size = 1;
        bool failAtEnd = false;
    };

    explicit FakeVideoDecoder(Script script) : script_(script) {}

    std::unique_ptr<engine::VideoStream> Open(const std::filesystem::path&, std::string&) override {
        return std::make_unique<Stream>(script_);
    }

  private:
    struct Stream final : engine::VideoStream {
        explicit Stream(Script s) : script(s) {}
        engine::VideoRead Next(engine::VideoFrameTime& time, std::string& error) override {
            // The position stays put here, so further calls give the same answer until Rewind; a
            // script of 0 frames gives it on the first call.
            if (decoded == script.frames) {
                if (!script.failAtEnd) {
                    return engine::VideoRead::End;
                }
                error = "a broken block";
                return engine::VideoRead::Failed;
            }
            // Multiplied from the index, so rounding does not add up over a long clip: the
            // defaults give 0 to 0.0625, then 0.0625 to 0.125.
            time = {script.frameSeconds * decoded, script.frameSeconds * (decoded + 1)};
            ++decoded;
            return engine::VideoRead::Frame;
        }
        int FrameWidth() const override { return script.size; }
        int FrameHeight() const override { return script.size; }
        bool CopyRgba(std::span<std::uint8_t> rgba, std::string&) override {
            std::fill(rgba.begin(), rgba.end(), std::uint8_t{255});
            return true;
        }
        bool Rewind(std::string&) override {
            decoded = 0;
            return true;
        }
        Script script;
        int decoded = 0;
    };

    Script script_;
};

}  // namespace testsupport
