#include "platform/WebAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using OrvFramework::Platform::WebAddress;

struct AcceptedAddress {
    std::string text;
    const char* scheme;
    const char* host;
    std::optional<int> port;
    const char* rest;
};

TEST(WebAddressParse, ReadsHttpAndHttpsAddressesPartByPart) {
    const std::vector<AcceptedAddress> cases = {
        {"https://example.com", "https", "example.com", std::nullopt, ""},
        {"http://example.com/terms?lang=en#top", "http", "example.com", std::nullopt,
         "/terms?lang=en#top"},
        {"HTTPS://Example.COM/A", "https", "Example.COM", std::nullopt, "/A"},
        {"https://user:secret@example.com:8443/x", "https", "example.com", 8443, "/x"},
        {"http://127.0.0.1:0", "http", "127.0.0.1", 0, ""},
        {"http://[::1]:8080/", "http", "[::1]", 8080, "/"},
        {"https://xn--caf-dma.example?q", "https", "xn--caf-dma.example", std::nullopt, "?q"},
        {"https://caf\xc3\xa9.example/", "https", "caf\xc3\xa9.example", std::nullopt, "/"},
    };
    for (const AcceptedAddress& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        const auto address = WebAddress::Parse(c.text, problem);
        ASSERT_TRUE(address.has_value()) << problem;
        EXPECT_EQ(address->scheme, c.scheme);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->rest, c.rest);
    }
}

struct RefusedAddress {
    std::string text;
    const char* problem;
};

TEST(WebAddressParse, RefusesEverythingElseSayingWhy) {
    const std::vector<RefusedAddress> cases = {
        {"", "it is empty"},
        {"example.com/terms", "it has no scheme"},
        {"://example.com", "it has no scheme"},
        {"1http://example.com", "it has no scheme"},
        {"javascript:alert(1)", "its scheme is javascript, not http or https"},
        {"file:///etc/passwd", "its scheme is file, not http or https"},
        {"mailto:someone@example.com", "its scheme is mailto, not http or https"},
        {"httpx://example.com", "its scheme is httpx, not http or https"},
        {"http:example.com", "it has no \"//\" after its scheme"},
        {"https:/example.com", "it has no \"//\" after its scheme"},
        {"https:\\\\example.com", "it has no \"//\" after its scheme"},
        {"https://", "it has no host"},
        {"https:///etc/passwd", "it has no host"},
        {"https://user@/x", "it has no host"},
        {"https://:443/", "it has no host"},
        {"https://exa\\mple.com/", "its host holds a character no host name has"},
        {"https://example.com\\@evil.example/", "its host holds a character no host name has"},
        {"https://exa\"mple.com/", "its host holds a character no host name has"},
        {"https://[::1/", "its host is not a bracketed address"},
        {"https://[]/", "its host is not a bracketed address"},
        {"https://[::1]x/", "its host is not a bracketed address"},
        {"https://example.com:http/", "its port is not a number from 0 to 65535"},
        {"https://example.com:65536/", "its port is not a number from 0 to 65535"},
        {"https://example.com:/", "its port is not a number from 0 to 65535"},
        {"https://example.com:-1/", "its port is not a number from 0 to 65535"},
        {" https://example.com", "it holds a space or a control character"},
        {"https://example.com/a b", "it holds a space or a control character"},
        {"https://example.com/\n", "it holds a space or a control character"},
        {std::string("https://example.com/\0x", 22), "it holds a space or a control character"},
        {"https://example.com/\x7f", "it holds a space or a control character"},
        {"https://example.com/\xc2\x85", "it holds a space or a control character"},
    };
    for (const RefusedAddress& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_FALSE(WebAddress::Parse(c.text, problem).has_value());
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
