#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// A face to measure text in: a label's font address (empty: the default face), the size in
// pixels, and the run's weight and slant.
struct TextFace {
    std::string_view font;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
};

// How a face sits on a line, in pixels: its reach above and below the baseline, and the step
// from one baseline to the next.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;

    int Height() const { return ascent + descent; }
};

// Measures text as the renderer draws it, so that layout (line breaks, link hit-testing) and
// drawing agree. The host installs one for each run (RuntimeConfig::textMeasurer); a backend
// implements it with its font library. Main thread only.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;

    // None when the face cannot be had; text in it is then left out.
    virtual std::optional<FontMetrics> Metrics(const TextFace& face) = 0;
    // How far the text advances, in pixels, when drawn on one line in the face; 0 for no text.
    virtual int Width(const TextFace& face, std::string_view text) = 0;

    // The run's measurer; null when the host gave none (tests, or no fonts to be had).
    static TextMeasurer* Installed();
    // Null takes it away; the engine's reset does so.
    static void Install(std::shared_ptr<TextMeasurer> measurer);
};

}  // namespace engine
