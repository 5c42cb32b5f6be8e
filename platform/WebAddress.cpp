#include "platform/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/EscapedText.h"

namespace OrvFramework::Platform {
namespace {

constexpr int kLargestPort = 65535;

bool HoldsSpaceOrControl(std::string_view text) {
    return text.find(' ') != std::string_view::npos || engine::ContainsControlCharacters(text);
}

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Letters, digits, "-._~", the sub-delimiters, "%" of an escape, and the bytes of UTF-8 names.
bool IsNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || byte >= 0x80 ||
           std::string_view("-._~!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool IsAddressLiteralCharacter(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
}

bool ReadPort(std::string_view digits, WebAddress& address, std::string& problem) {
    int port = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    if (digits.empty() || error != std::errc{} || stop != end || port < 0 || port > kLargestPort) {
        problem = "its port is not a number from 0 to 65535";
        return false;
    }
    address.port = port;
    return true;
}

// host[:port] or [literal][:port], after any user part.
bool ReadHostAndPort(std::string_view hostAndPort, WebAddress& address, std::string& problem) {
    std::string_view host = hostAndPort;
    std::string_view afterHost;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        const std::string_view literal =
            close == std::string_view::npos ? std::string_view{} : host.substr(1, close - 1);
        if (literal.empty() ||
            !std::all_of(literal.begin(), literal.end(), IsAddressLiteralCharacter)) {
            problem = "its host is not a bracketed address";
            return false;
        }
        afterHost = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!afterHost.empty() && !afterHost.starts_with(':')) {
            problem = "its host is not a bracketed address";
            return false;
        }
    } else {
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            afterHost = host.substr(colon);
            host = host.substr(0, colon);
        }
        if (host.empty()) {
            problem = "it has no host";
            return false;
        }
        if (!std::all_of(host.begin(), host.end(), IsNameCharacter)) {
            problem = "its host holds a character no host name has";
            return false;
        }
    }
    address.host = std::string(host);
    return afterHost.empty() || ReadPort(afterHost.substr(1), address, problem);
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text, std::string& problem) {
    if (text.empty()) {
        problem = "it is empty";
        return std::nullopt;
    }
    if (HoldsSpaceOrControl(text)) {
        problem = "it holds a space or a control character";
        return std::nullopt;
    }
    const std::size_t colon = text.find(':');
    const std::string_view scheme = text.substr(0, colon);
    if (colon == std::string_view::npos || scheme.empty() ||
        std::isalpha(static_cast<unsigned char>(scheme.front())) == 0 ||
        !std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) {
        problem = "it has no scheme";
        return std::nullopt;
    }
    WebAddress address;
    address.scheme = Lowered(scheme);
    if (address.scheme != "http" && address.scheme != "https") {
        problem = "its scheme is " + address.scheme + ", not http or https";
        return std::nullopt;
    }
    std::string_view remainder = text.substr(colon + 1);
    if (!remainder.starts_with("//")) {
        problem = "it has no \"//\" after its scheme";
        return std::nullopt;
    }
    remainder.remove_prefix(2);
    const std::size_t authorityEnd = std::min(remainder.find_first_of("/?#"), remainder.size());
    std::string_view authority = remainder.substr(0, authorityEnd);
    // A browser reads a backslash as a slash in these schemes, and so would see another host.
    if (authority.find('\\') != std::string_view::npos) {
        problem = "its host holds a character no host name has";
        return std::nullopt;
    }
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (!ReadHostAndPort(authority, address, problem)) {
        return std::nullopt;
    }
    address.rest = std::string(remainder.substr(authorityEnd));
    return address;
}

}  // namespace OrvFramework::Platform
