/*
 * Turns a map of typed preferences into the text of the preference file and back. Encode writes
 * the header, one line per entry in the map's key order, then a closing count. Decode splits the
 * text into lines, moves a LineReader through each entry's type and key, lets ParseValue take what
 * remains, and checks the count last. A failure at any step gives nullopt and drops the values
 * read so far.
 */
#include "framework/qel/FilePrefsFormat.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <vector>

namespace OrvFramework::Qel {
namespace {

// Escaping '%' keeps a literal "%41" from being read back as "A", and escaping '"' keeps it from
// ending the text early. Control bytes include "\n", so an entry can't spill onto a second line.
bool MustEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '%' || byte == '"';
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the "< 0x20"
        // test; the cast keeps such bytes unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (MustEscape(byte)) {
            quoted += fmt::format("%{:02X}", byte);
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// Gives the type word, one space, then the value, as in "int 3". Encode relies on that first space
// to put the key between the two, so a type word must not contain one.
std::string EncodeValue(const PrefValue& value) {
    struct Visitor {
        std::string operator()(std::int32_t v) const { return "int " + std::to_string(v); }
        std::string operator()(float v) const {
            // The bits carry the value and the decimal is only for reading: 1.5 becomes "float
            // 0x3fc00000 # 1.5".
            return fmt::format("float 0x{:08x} # {}", std::bit_cast<std::uint32_t>(v), v);
        }
        std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
        std::string operator()(const std::string& v) const { return "string " + Quote(v); }
    };
    return std::visit(Visitor{}, value);
}

// Reads one line's fields from the front of `rest`.
class LineReader {
  public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    // Takes everything up to the next space but leaves the space itself for Space(). False when
    // the line is empty or starts with a space, so doubled spaces between fields are refused.
    bool Word(std::string_view& word) {
        const auto end = rest_.find(' ');
        word = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end);
        return !word.empty();
    }

    bool Space() {
        if (rest_.empty() || rest_.front() != ' ') {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    // Undoes Quote and leaves `rest_` just past the closing quote. On failure `rest_` hasn't
    // moved, but `text` may hold a partial result.
    bool Quoted(std::string& text) {
        if (rest_.empty() || rest_.front() != '"') {
            return false;
        }
        text.clear();
        std::size_t i = 1;
        for (; i < rest_.size() && rest_[i] != '"'; ++i) {
            const auto byte = static_cast<unsigned char>(rest_[i]);
            // Quote writes these bytes only in escaped form, so a raw one means the text did not
            // come from it.
            if (byte < 0x20 || byte == 0x7F) {
                return false;
            }
            if (byte != '%') {
                text += rest_[i];
                continue;
            }
            unsigned value = 0;
            // Both digits must lie inside the view before from_chars may look at them. Comparing
            // the end pointer makes it consume exactly two: "%4G" stops after the "4" and is
            // refused.
            if (i + 2 >= rest_.size() ||
                std::from_chars(rest_.data() + i + 1, rest_.data() + i + 3, value, 16).ptr !=
                    rest_.data() + i + 3) {
                return false;
            }
            text += static_cast<char>(value);
            // Skips the two digits; the loop's own ++i steps past the last of them.
            i += 2;
        }
        if (i >= rest_.size()) {
            return false;  // no closing quote
        }
        rest_.remove_prefix(i + 1);
        return true;
    }

    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// Accepts the text only if the number uses all of it and fits the type. "12x" stops early, and
// "2147483648" overflows an int32, so both fail.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number, int base = 10) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

std::optional<PrefValue> ParseFloat(std::string_view text) {
    // Without the decimal aid, find gives npos and substr keeps the whole text, so "0x3f400000"
    // alone reads as 0.75 too.
    const auto aid = text.find(" # ");
    const auto bits = text.substr(0, aid);
    std::uint32_t pattern = 0;
    // Length 10 is "0x" plus eight digits; a shortened pattern is refused rather than padded with
    // zeros.
    if (bits.size() != 10 || !bits.starts_with("0x") || !ParseWhole(bits.substr(2), pattern, 16)) {
        return std::nullopt;
    }
    return std::bit_cast<float>(pattern);
}

std::optional<PrefValue> ParseValue(std::string_view type, LineReader& reader) {
    if (type == "string") {
        std::string text;
        // Nothing may follow the closing quote, not even a space.
        if (!reader.Quoted(text) || !reader.Rest().empty()) {
            return std::nullopt;
        }
        return text;
    }
    const auto rest = reader.Rest();
    if (type == "int") {
        std::int32_t number = 0;
        return ParseWhole(rest, number) ? std::optional<PrefValue>(number) : std::nullopt;
    }
    if (type == "bool") {
        if (rest == "true" || rest == "false") {
            return rest == "true";
        }
        return std::nullopt;
    }
    if (type == "float") {
        return ParseFloat(rest);
    }
    return std::nullopt;
}

// Returns at least one line, even for empty text, which is what lets Decode call front()
// unchecked. The lines are views into `text` and live no longer than it does.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // Drops just one final newline, so that the last element is the "end" line and not an empty
    // one. A second trailing newline leaves an empty last line, which ParseEnd refuses.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    std::vector<std::string_view> lines;
    while (true) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

bool ParseEnd(std::string_view line, std::size_t entries) {
    std::size_t count = 0;
    return line.starts_with("end ") && ParseWhole(line.substr(4), count) && count == entries;
}

}  // namespace

std::string FilePrefsFormat::Encode(const PrefValues& values) {
    std::string text = std::string(Header) + "\n";
    for (const auto& [key, value] : values) {
        const auto encoded = EncodeValue(value);
        // Splits "int 3" into "int" and " 3"; with the key "A" the line becomes: int "A" 3.
        const auto space = encoded.find(' ');
        text += encoded.substr(0, space) + " " + Quote(key) + encoded.substr(space) + "\n";
    }
    text += "end " + std::to_string(values.size()) + "\n";
    return text;
}

std::optional<PrefValues> FilePrefsFormat::Decode(std::string_view text, std::string& error) {
    const auto lines = SplitLines(text);
    if (lines.front() != Header) {
        error = lines.front().starts_with("orv-prefs ") ? "unsupported format version"
                                                        : "not a preference file";
        return std::nullopt;
    }
    PrefValues values;
    // Starts after the header; `number` counts from 0, so the messages add 1 to match an editor's
    // line numbers.
    for (std::size_t number = 1; number < lines.size(); ++number) {
        const auto line = lines[number];
        // Only the last line is tried as the count. An "end 4" with more text after it is parsed
        // as an entry and fails there, because no quoted key follows.
        if (number + 1 == lines.size()) {
            if (!ParseEnd(line, values.size())) {
                error = "the file is cut off or its entry count is wrong";
                return std::nullopt;
            }
            return values;
        }
        LineReader reader(line);
        std::string_view type;
        std::string key;
        if (!reader.Word(type) || !reader.Space() || !reader.Quoted(key) || !reader.Space()) {
            error = fmt::format("line {}: not an entry", number + 1);
            return std::nullopt;
        }
        auto value = ParseValue(type, reader);
        if (!value) {
            error = fmt::format("line {}: bad {} value", number + 1, type);
            return std::nullopt;
        }
        // emplace leaves an existing key alone and reports false, which is how a repeat is caught
        // instead of one value silently winning.
        if (!values.emplace(std::move(key), std::move(*value)).second) {
            error = fmt::format("line {}: repeated key", number + 1);
            return std::nullopt;
        }
    }
    error = "the file is cut off or its entry count is wrong";  // only the header
    return std::nullopt;
}

}  // namespace OrvFramework::Qel
