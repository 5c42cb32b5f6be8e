#include "engine/ui/Text.h"

#include <array>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kTagNames{"b", "i", "color", "size", "link", "u"};

// "<b>", "</color>", "<size=40>": a tag the label styles with rather than shows.
bool IsStyleTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
    }
    const std::string_view name = tag.substr(0, tag.find('='));
    for (std::string_view known : kTagNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Text::PlainText() const {
    if (!richText_) {
        return text_;
    }
    std::string plain;
    plain.reserve(text_.size());
    std::size_t i = 0;
    while (i < text_.size()) {
        if (text_[i] == '<') {
            const std::size_t close = text_.find('>', i + 1);
            if (close != std::string::npos &&
                IsStyleTag(std::string_view(text_).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        plain += text_[i];
        ++i;
    }
    return plain;
}

void Text::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor("text", text_);
    visitor("fontSize", fontSize_);
    visitor("alignment", alignment_);
    visitor("richText", richText_);
    visitor("font", font_);
}

}  // namespace engine
