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

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == kDelete) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else if (byte == kC1Lead && i + 1 < text.size() &&
                   IsC1Second(static_cast<unsigned char>(text[i + 1]))) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

}  // namespace engine
