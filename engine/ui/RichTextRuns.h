#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A label's text cut into runs of one style each, read from its rich-text tags: <b>, <i>, <u>,
// <color=#RRGGBB(AA)> or <color=name>, <size=N> (canvas units) or <size=N%>, <link=id>, and
// their closing forms. A link region is a style of its own, so runs break where links begin and
// end. Tags nest; a closing tag ends the latest open tag of its kind, and a
// stray one is ignored. Text that is not a known tag is shown as it is. Text::PlainText() is
// the runs' text put together.
class RichTextRuns {
  public:
    struct Run {
        std::string text;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        // Unset: the label's own colour.
        std::optional<Color> color;
        // Multiplies the label's font size.
        float sizeScale = 1.0f;
        // Absolute size in canvas units; overrides the scale when set.
        std::optional<float> size;
        // The <link> region the run lies in, an index into LinkIds(); -1 outside any link.
        // Within nested links the innermost one holds the text.
        int link = -1;

        bool SameStyle(const Run& other) const;
    };

    // Without rich text the whole text is one plain run.
    static RichTextRuns Parse(std::string_view text, bool richText);

    const std::vector<Run>& Runs() const& { return runs_; }
    // Taken out of a temporary, so that `Parse(...).Runs()` outlives the parse.
    std::vector<Run> Runs() && { return std::move(runs_); }
    // The id of each <link=id> tag, in the order the tags open; a link's index is its place here.
    const std::vector<std::string>& LinkIds() const { return linkIds_; }

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange", ...).
    static std::optional<Color> ParseColor(std::string_view text);

  private:
    void Append(std::string_view text, const Run& style);

    std::vector<Run> runs_;
    std::vector<std::string> linkIds_;
};

}  // namespace engine
