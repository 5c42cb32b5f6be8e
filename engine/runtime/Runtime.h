#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Renderer;
class TextMeasurer;
class VideoDecoder;

struct RuntimeConfig {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;
    std::optional<std::uint32_t> seed;
    // The sound device the host chose; empty: the silent one (headless runs and tests).
    AudioDeviceFactory audioDevice;
    // How the host measures text, installed for the run (TextMeasurer::Installed()); none in
    // tests that need no text measured.
    std::shared_ptr<TextMeasurer> textMeasurer;
    // How the host decodes video, installed for the run (VideoDecoder::Installed()); none in
    // tests that play no clip, and then a clip that is played ends at once with an error line.
    std::shared_ptr<VideoDecoder> videoDecoder;
};

// Owns one run of the engine: the clock, the scenes, the task scheduler and the frame loop.
// Only one runtime lives at a time; constructing one resets the process-wide engine services
// (ResetEngineState), then installs the configured text measurer and video decoder; its end resets
// them again.
class Runtime {
  public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // Loads the first scene (by name, from the asset database) and makes it active.
    // Returns false and logs a line when it cannot.
    bool Start(std::string_view firstScene);

    // Opens the configured sound device (the silent one when none is given or none opens).
    void StartAudio();

    // Runs one frame with the given real time step, in the documented frame order.
    void Tick(float realStep);

    // A JSON summary of the state: frames, gameTime, activeScene, loadedScenes, errors,
    // and whatever sections the layers above have contributed.
    nlohmann::json Report() const;

    // Adds (or replaces) a section of the report, computed when the report is made.
    void SetReportSection(std::string name, std::function<nlohmann::json()> section);

    const RuntimeConfig& Config() const { return config_; }

    // The renderer that draws each frame at the render step, at the screen's size in pixels;
    // not owned (the host keeps it with its drawing context). Null draws nothing.
    void SetRenderer(Renderer* renderer);

  private:
    void Render();

    // Layer names and the fixed step from resources/Project.json, when there is one.
    void ApplyProjectSettings();

    RuntimeConfig config_;
    float physicsTime_ = 0.0f;
    Renderer* renderer_ = nullptr;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> reportSections_;
};

}  // namespace engine
