#pragma once

#include <string>
#include <string_view>

namespace OrvFramework::Fw {

// The text as one component of a web address: its UTF-8 bytes kept when unreserved (letters
// and digits of ASCII, '-', '.', '_', '~'), every other byte written %XX in upper-case hex, so
// spaces, '/', '?', '#', '&', '%' and non-ASCII letters never split or end the component.
std::string PercentEncodeComponent(std::string_view text);

}  // namespace OrvFramework::Fw
