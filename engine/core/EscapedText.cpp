#include "engine/core/EscapedText.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr unsigned char kDelete = 0x7f;
// UTF-8 writes U+0080..U+009F as this lead byte and a second byte 0x80..0x9F.
constexpr unsigned char kC1Lead = 0xc2;

bool IsC1Second(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9f;
}

// The bytes of the control character that starts at `i`: 1 for a C0 control or DEL, 2 for a
// C1 control, 0 when none starts there.
std::size_t ControlLength(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == kDelete) {
        return 1;
    }
    if (byte == kC1Lead && i + 1 < text.size() &&
        IsC1Second(static_cast<unsigned char>(text[i + 1]))) {
        return 2;
    }
    return 0;
}

std::string Escaped(std::string_view control) {
    const auto byte = static_cast<unsigned char>(control.back());
    if (control.size() == 2) {
        return fmt::format("\\u{:04x}", byte);
    }
    switch (byte) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return fmt::format("\\x{:02x}", byte);
    }
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = ControlLength(text, i);
        if (length == 0) {
            escaped += text[i];
            continue;
        }
        escaped += Escaped(text.substr(i, length));
        i += length - 1;
    }
    return escaped;
}

bool ContainsControlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ControlLength(text, i) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
