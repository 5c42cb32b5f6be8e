/*
 * Cuts marked-up label text into styled runs in one left-to-right pass. Parse keeps the current
 * style and a stack of open tags; at a known tag it first hands the text before it to Append under
 * the old style, then changes the style. ReadTag splits what stands between the angle brackets,
 * and ApplyTag writes the tag's effect into the style. Tag values are views into the text being
 * parsed, while the runs and link ids own their copies.
 */
#include "engine/ui/RichTextRuns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/HexColor.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be lower case, because ParseColor lowers its input before comparing. The count must
// match the entries: a spare slot would have an empty name, which an empty colour value would
// match.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

// For 0xFFA500 red is 255/255 = 1, green 165/255 = about 0.647 and blue 0; the alpha is always 1.
Color FromRgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1.0f};
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The parameter is an unsigned char because std::tolower is undefined for the negative values
    // a plain char can hold outside ASCII.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12px" stops at the p and is refused, as are an empty
    // text and a number out of float's range.
    if (error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

enum class TagKind { Bold, Italic, Underline, Color, Size, Link, Unknown };

// The match is exact, case and spaces included: "B" or "b " is Unknown, and Parse then leaves the
// tag in the text.
TagKind KindOf(std::string_view name) {
    if (name == "b") {
        return TagKind::Bold;
    }
    if (name == "i") {
        return TagKind::Italic;
    }
    if (name == "u") {
        return TagKind::Underline;
    }
    if (name == "color") {
        return TagKind::Color;
    }
    if (name == "size") {
        return TagKind::Size;
    }
    if (name == "link") {
        return TagKind::Link;
    }
    return TagKind::Unknown;
}

struct Tag {
    TagKind kind = TagKind::Unknown;
    bool closing = false;
    std::string_view value;
    // An opened link's index among the label's links.
    int link = -1;
};

Tag ReadTag(std::string_view inside) {
    Tag tag;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    const std::size_t equals = inside.find('=');
    // Without an equals sign the position is npos, so substr takes everything as the name and the
    // value stays empty.
    tag.kind = KindOf(inside.substr(0, equals));
    if (equals != std::string_view::npos) {
        tag.value = Unquoted(inside.substr(equals + 1));
    }
    return tag;
}

bool ApplyTag(const Tag& tag, RichTextRuns::Run& style) {
    switch (tag.kind) {
        case TagKind::Bold:
            style.bold = true;
            return true;
        case TagKind::Italic:
            style.italic = true;
            return true;
        case TagKind::Underline:
            style.underline = true;
            return true;
        case TagKind::Link:
            style.link = tag.link;
            return true;
        case TagKind::Color: {
            const auto color = RichTextRuns::ParseColor(tag.value);
            // An unreadable colour leaves the style as it was, but the tag still counts: Parse
            // hides it and keeps it open until its closing form.
            if (color) {
                style.color = color;
            }
            return true;
        }
        case TagKind::Size: {
            std::string_view value = tag.value;
            const bool percent = !value.empty() && value.back() == '%';
            if (percent) {
                value.remove_suffix(1);
            }
            // Zero, negative and unreadable sizes change nothing. Percentages multiply, so 50%
            // inside 50% gives a scale of 0.25; an absolute size puts the scale back to 1, so
            // percentages around it no longer count.
            if (const auto number = ParseNumber(value); number && *number > 0.0f) {
                if (percent) {
                    style.sizeScale *= *number / 100.0f;
                } else {
                    style.size = *number;
                    style.sizeScale = 1.0f;
                }
            }
            return true;
        }
        case TagKind::Unknown:
            return false;
    }
    return false;
}

}  // namespace

// Compares everything but the text. As links compare by index, two neighbouring links with the
// same id stay separate runs.
bool RichTextRuns::Run::SameStyle(const Run& other) const {
    return bold == other.bold && italic == other.italic && underline == other.underline &&
           color == other.color && sizeScale == other.sizeScale && size == other.size &&
           link == other.link;
}

std::optional<Color> RichTextRuns::ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        return ParseHexColor(text.substr(1));
    }
    const std::string name = Lowered(text);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) {
            return FromRgb(named.rgb);
        }
    }
    return std::nullopt;
}

void RichTextRuns::Append(std::string_view text, const Run& style) {
    if (text.empty()) {
        return;
    }
    // Joins text that was split without a change of style, for example around a stray closing tag.
    if (!runs_.empty() && runs_.back().SameStyle(style)) {
        runs_.back().text += text;
        return;
    }
    Run run = style;
    run.text = std::string(text);
    runs_.push_back(std::move(run));
}

RichTextRuns RichTextRuns::Parse(std::string_view text, bool richText) {
    RichTextRuns parsed;
    if (!richText) {
        parsed.Append(text, Run{});
        return parsed;
    }
    // Each open tag with the style in force before it, so that closing one out of order
    // restores exactly what the others still give.
    struct Open {
        Tag tag;
        Run before;
    };
    std::vector<Open> open;
    Run style;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
        // Steps past the opening bracket alone, not to the closing one, since a real tag may start
        // in between. plainStart stays put, so the skipped characters remain part of the text.
        if (tag.kind == TagKind::Unknown) {
            ++i;
            continue;
        }
        parsed.Append(text.substr(plainStart, i - plainStart), style);
        if (!tag.closing) {
            Tag opened = tag;
            if (opened.kind == TagKind::Link) {
                // The index is fixed here, before the tag goes on the stack, so that applying the
                // tag again later gives the same link without a second id. A link with no text
                // still takes an index.
                opened.link = static_cast<int>(parsed.linkIds_.size());
                parsed.linkIds_.emplace_back(opened.value);
            }
            open.push_back({opened, style});
            ApplyTag(opened, style);
        } else {
            // Searches from the innermost tag outwards. When nothing matches, the style and the
            // stack stay as they are and the closing tag just drops out of the text.
            for (std::size_t k = open.size(); k > 0; --k) {
                if (open[k - 1].tag.kind != tag.kind) {
                    continue;
                }
                style = open[k - 1].before;
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k - 1));
                // Rebuilds the style from the tags opened after the closed one. With bold, then
                // italic open, closing bold goes back to the plain style and applies italic again,
                // leaving italic alone; the saved style of italic becomes plain too, so closing it
                // later does not bring bold back.
                for (std::size_t later = k - 1; later < open.size(); ++later) {
                    open[later].before = style;
                    ApplyTag(open[later].tag, style);
                }
                break;
            }
        }
        i = close + 1;
        plainStart = i;
    }
    // Takes the rest after the last known tag, including an opening bracket that never closes.
    // Tags still open simply end with the text.
    parsed.Append(text.substr(plainStart), style);
    return parsed;
}

}  // namespace engine
