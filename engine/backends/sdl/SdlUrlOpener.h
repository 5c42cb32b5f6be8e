#pragma once

#include <string>

namespace engine {

// Hands a web address to the desktop's browser through SDL's own opener (no shell is run, so
// nothing in the address is read as a command). The caller checks the address first. False,
// with SDL's reason, when SDL could not hand it on.
bool OpenUrlWithSdl(const std::string& url, std::string& error);

}  // namespace engine
