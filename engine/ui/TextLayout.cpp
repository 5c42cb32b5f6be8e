/*
 * Breaks a label's text into measured words on lines, then stacks those lines into a block. Make
 * measures the label's own face, parses the runs and feeds them in order to a Placer, which writes
 * straight into the layout's words and lines. Stack has to come after the last run, because a
 * line's ascent, descent and skip can still grow while runs are being placed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Rounds to the nearest whole pixel but never below 1, so 0.3 units at 1 pixel per unit still
// gives a 1 pixel face.
int PixelsOf(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// Each measure takes its own maximum, so a line's ascent and descent may come from different
// faces.
void Widen(FontMetrics& line, const FontMetrics& face) {
    line.ascent = std::max(line.ascent, face.ascent);
    line.descent = std::max(line.descent, face.descent);
    line.lineSkip = std::max(line.lineSkip, face.lineSkip);
}

std::size_t EndOfWord(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] != ' ' && text[i] != '\n') {
        ++i;
    }
    return i;
}

std::size_t EndOfSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    return i;
}

}  // namespace

// Puts the runs' words on lines, left to right, one run after the other.
class TextLayout::Placer {
  public:
    Placer(TextLayout& layout, const TextLayoutRequest& request, TextMeasurer& measurer)
        : layout_(layout), request_(request), measurer_(measurer) {
        // Opens the first line at once, so back() is valid for every later step and a text without
        // runs still has one line to stack.
        NewLine();
    }

    void PlaceRun(std::size_t index) {
        const RichTextRuns::Run& run = layout_.runs_[index];
        // A run's own size wins over its scale. Without one, a font size of 32 and a scale of 0.5
        // give 16 units.
        const float units =
            run.size ? *run.size : static_cast<float>(request_.fontSize) * run.sizeScale;
        const TextFace face{request_.font, PixelsOf(units, request_.pixelsPerUnit), run.bold,
                            run.italic};
        const auto metrics = measurer_.Metrics(face);
        // Skips the whole run, its newlines included, so it adds neither words nor lines.
        if (!metrics) {
            return;
        }
        const std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // Measured before the break, so a line holding nothing but this newline still gets
                // the run's height.
                Measure(*metrics);
                NewLine();
                ++i;
                continue;
            }
            // A token is a word and the spaces after it (or the spaces that open a line).
            const std::size_t wordEnd = EndOfWord(text, i);
            const std::size_t tokenEnd = EndOfSpaces(text, wordEnd);
            PlaceToken(text.substr(i, wordEnd - i), text.substr(i, tokenEnd - i), face, *metrics,
                       index);
            i = tokenEnd;
        }
    }

    // Baselines and the block's size; lines that no run measured take the label's own face.
    void Stack(const FontMetrics& labelFace) {
        int baseline = 0;
        for (std::size_t i = 0; i < layout_.lines_.size(); ++i) {
            Line& line = layout_.lines_[i];
            if (!measured_[i]) {
                Widen(line.metrics, labelFace);
            }
            // The first baseline lies one ascent below the top, and later ones add their own
            // line's skip: an ascent of 20, then a skip of 26, gives 20 and 46.
            baseline = i == 0 ? line.metrics.ascent : baseline + line.metrics.lineSkip;
            line.baseline = baseline;
            layout_.width_ = std::max(layout_.width_, line.width);
        }
        layout_.height_ = baseline + layout_.lines_.back().metrics.descent;
    }

  private:
    void PlaceToken(std::string_view word, std::string_view token, const TextFace& face,
                    const FontMetrics& metrics, std::size_t run) {
        const int wordWidth = measurer_.Width(face, word);
        // With a box of 100 and x_ at 80, a word 20 wide ends exactly at the edge and stays, while
        // one of 21 wraps. The spaces after the word are not counted, and x_ > 0 keeps a word
        // wider than the box on the line it opens.
        const bool wraps = request_.boxWidth > 0 && measured_.back() && x_ > 0 && !word.empty() &&
                           x_ + wordWidth > request_.boxWidth;
        if (wraps) {
            NewLine();
        }
        // Comes after the wrap, so the face widens the line the word lands on and not the one it
        // left.
        Measure(metrics);
        if (!word.empty()) {
            const std::size_t line = layout_.lines_.size() - 1;
            layout_.words_.push_back({std::string(word), run, face.pixels, x_, wordWidth, line});
            Line& current = layout_.lines_.back();
            current.width = std::max(current.width, x_ + wordWidth);
        }
        // x_ carries over to the next run, so a word in a new style continues where this token
        // ends.
        x_ += measurer_.Width(face, token);
    }

    void Measure(const FontMetrics& metrics) {
        Widen(layout_.lines_.back().metrics, metrics);
        measured_.back() = true;
    }

    void NewLine() {
        layout_.lines_.emplace_back();
        measured_.push_back(false);
        x_ = 0;
    }

    TextLayout& layout_;
    const TextLayoutRequest& request_;
    TextMeasurer& measurer_;
    // One flag for each of the layout's lines, true once a run's face has widened it; NewLine
    // grows both lists together.
    std::vector<bool> measured_;
    int x_ = 0;
};

TextLayout TextLayout::Make(const TextLayoutRequest& request, TextMeasurer& measurer) {
    TextLayout layout;
    layout.font_ = std::string(request.font);
    const auto labelFace = measurer.Metrics(
        {request.font, PixelsOf(static_cast<float>(request.fontSize), request.pixelsPerUnit)});
    if (!labelFace) {
        return layout;
    }
    RichTextRuns parsed = RichTextRuns::Parse(request.text, request.richText);
    // Read while parsed is still whole, since the next step moves its runs out.
    layout.linkIds_ = parsed.LinkIds();
    layout.runs_ = std::move(parsed).Runs();
    Placer placer(layout, request, measurer);
    for (std::size_t run = 0; run < layout.runs_.size(); ++run) {
        placer.PlaceRun(run);
    }
    placer.Stack(*labelFace);
    return layout;
}

TextFace TextLayout::FaceOf(const Word& word) const {
    const RichTextRuns::Run& run = runs_[word.run];
    return {font_, word.pixels, run.bold, run.italic};
}

}  // namespace engine
