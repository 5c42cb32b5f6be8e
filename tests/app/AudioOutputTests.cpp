/*
 * Checks which audio device a run ends up with: the headless one, SDL with a named driver, or
 * silence when the driver does not exist. The fixture resets the shared AudioSystem after each
 * test and the guard restores the environment, so no test leaves its setup to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/AudioOutput.h"
#include "app/HeadlessHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace {

// Names the SDL audio driver for one test and puts back what was there.
class AudioDriverNamed {
  public:
    explicit AudioDriverNamed(const char* driver) {
        if (const char* old = std::getenv(kVariable)) {
            // Copied into a string because the pointer from getenv may no longer be valid after
            // setenv.
            old_ = old;
        }
        setenv(kVariable, driver, 1);
    }
    ~AudioDriverNamed() {
        if (old_) {
            setenv(kVariable, old_->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty value would not be the
            // same state.
            unsetenv(kVariable);
        }
    }
    AudioDriverNamed(const AudioDriverNamed&) = delete;
    AudioDriverNamed& operator=(const AudioDriverNamed&) = delete;

  private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";
    std::optional<std::string> old_;
};

class AudioOutputOfARun : public ::testing::Test {
  protected:
    void TearDown() override { Audio().Reset(); }
    static engine::AudioSystem& Audio() { return engine::AudioSystem::Instance(); }
};

TEST_F(AudioOutputOfARun, AHeadlessRunIsSilentWithoutAWord) {
    engine::LogCapture log;
    Audio().StartDevice(app::HeadlessHost().AudioOutput());
    EXPECT_EQ(Audio().Device().Name(), "silent");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioOutputOfARun, AWindowRunPlaysThroughSdl) {
    // Must be set before StartDevice; the dummy driver of SDL needs no sound hardware.
    const AudioDriverNamed driver("dummy");
    Audio().StartDevice(app::SdlAudioOutput());
    EXPECT_EQ(Audio().Device().Name(), "sdl:dummy");
    EXPECT_FALSE(Audio().Device().IsSilent());
}

TEST_F(AudioOutputOfARun, NoDeviceFallsBackToSilenceWithOnePlainLine) {
    const AudioDriverNamed driver("no-such-driver");
    engine::LogCapture log;
    Audio().StartDevice(app::SdlAudioOutput());
    EXPECT_TRUE(Audio().Device().IsSilent());
    const auto lines = log.Lines();
    // Stops the test here on a mismatch, as lines[0] would not exist in an empty list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Plain);
    EXPECT_EQ(lines[0].text.rfind("audio: no output device (", 0), 0u) << lines[0].text;
    EXPECT_NE(lines[0].text.find("); sound is off"), std::string::npos) << lines[0].text;
}

}  // namespace
