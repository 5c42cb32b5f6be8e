#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvFramework::Platform {

// A web address the device may be asked to open: http or https, a host, and what follows it.
// Read part by part rather than matched against a pattern, so that "javascript:", "file:",
// "http:host" (no "//"), "http://" (no host) and text with spaces or control characters are
// all told apart from an address and refused.
struct WebAddress {
    // "http" or "https", lower-case whatever the text's case.
    std::string scheme;
    // A name, an IPv4 address or an IPv6 literal in brackets; never empty.
    std::string host;
    std::optional<int> port;
    // Path, query and fragment as written (may be empty).
    std::string rest;

    // The address, or none with the reason in `problem` (a phrase such as "it has no host").
    static std::optional<WebAddress> Parse(std::string_view text, std::string& problem);
};

}  // namespace OrvFramework::Platform
