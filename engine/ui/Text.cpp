/*
 * Gives a label its tag-free text by joining the text of its parsed runs, and shows its stored
 * properties to a field visitor.
 */
#include "engine/ui/Text.h"

#include "engine/core/Fields.h"
#include "engine/ui/RichTextRuns.h"

namespace engine {

std::string Text::PlainText() const {
    std::string plain;
    plain.reserve(text_.size());
    for (const RichTextRuns::Run& run : RichTextRuns::Parse(text_, richText_).Runs()) {
        plain += run.text;
    }
    return plain;
}

void Text::Fields(FieldVisitor& visitor) {
    // The base class's fields go first, ahead of the label's own.
    Graphic::Fields(visitor);
    visitor("text", text_);
    visitor("fontSize", fontSize_);
    visitor("alignment", alignment_);
    visitor("richText", richText_);
    visitor("font", font_);
}

}  // namespace engine
