#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The length of the sequence a lead byte begins, and the range its second byte must lie in
// (which is what rules out overlong forms, surrogates and code points past U+10FFFF); a length
// of 0 for a byte that cannot begin a sequence.
struct Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

Lead LeadOf(unsigned char byte) {
    if (byte < 0x80u) {
        return {1, 0, 0};
    }
    if (byte >= 0xC2u && byte <= 0xDFu) {
        return {2, 0x80u, 0xBFu};
    }
    if (byte == 0xE0u) {
        return {3, 0xA0u, 0xBFu};
    }
    if (byte == 0xEDu) {
        return {3, 0x80u, 0x9Fu};
    }
    if (byte >= 0xE1u && byte <= 0xEFu) {
        return {3, 0x80u, 0xBFu};
    }
    if (byte == 0xF0u) {
        return {4, 0x90u, 0xBFu};
    }
    if (byte >= 0xF1u && byte <= 0xF3u) {
        return {4, 0x80u, 0xBFu};
    }
    if (byte == 0xF4u) {
        return {4, 0x80u, 0x8Fu};
    }
    return {0, 0, 0};
}

bool SequenceFits(std::string_view text, std::size_t at, const Lead& lead) {
    if (lead.length == 0 || at + lead.length > text.size()) {
        return false;
    }
    if (lead.length == 1) {
        return true;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < lead.secondMin || second > lead.secondMax) {
        return false;
    }
    for (std::size_t i = 2; i < lead.length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
        if (!SequenceFits(text, at, lead)) {
            return at;
        }
        at += lead.length;
    }
    return std::nullopt;
}

}  // namespace engine
