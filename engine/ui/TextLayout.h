#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichTextRuns.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

// What a label asks of its layout. Sizes are in pixels unless named otherwise.
struct TextLayoutRequest {
    std::string_view text;
    bool richText = true;
    // The label's font address; empty: the default face.
    std::string_view font;
    // Font size in canvas units and how many pixels one unit takes.
    int fontSize = 32;
    float pixelsPerUnit = 1.0f;
    // Lines wrap at spaces to this width (0: never).
    int boxWidth = 0;
};

// A label's text broken into lines as it is drawn: its rich-text runs cut into words, each
// placed at the measured advance of what comes before it on its line. A line wraps before a
// word that would cross the box's width, unless nothing was placed on it yet; a newline always
// starts a line; spaces never wrap. Lines stack from the top, each as tall as the largest of its
// faces; a line with no text takes the label's own face. Runs whose face cannot be measured are
// left out.
class TextLayout {
  public:
    struct Word {
        std::string text;
        // Which of Runs() it comes from, and that run's size in pixels.
        std::size_t run = 0;
        int pixels = 0;
        // From the start of its line; its advance without the spaces that follow it.
        int x = 0;
        int width = 0;
        std::size_t line = 0;
    };
    struct Line {
        int width = 0;
        // Each the largest among the line's faces.
        FontMetrics metrics;
        // From the top of the block down to the line's baseline.
        int baseline = 0;
    };

    // No words when there is nothing to show or the label's own face cannot be measured.
    static TextLayout Make(const TextLayoutRequest& request, TextMeasurer& measurer);

    const std::vector<RichTextRuns::Run>& Runs() const { return runs_; }
    const std::vector<Word>& Words() const { return words_; }
    const std::vector<Line>& Lines() const { return lines_; }
    // The ids of the label's <link> regions; a run's `link` indexes it.
    const std::vector<std::string>& LinkIds() const { return linkIds_; }
    // The widest line, and from the first line's top to the last one's bottom.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The face a word was measured in; it refers to this layout's copy of the font address.
    TextFace FaceOf(const Word& word) const;

  private:
    class Placer;

    std::string font_;
    std::vector<RichTextRuns::Run> runs_;
    std::vector<Word> words_;
    std::vector<Line> lines_;
    std::vector<std::string> linkIds_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
