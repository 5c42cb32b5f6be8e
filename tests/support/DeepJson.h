#pragma once

#include <string>

namespace testsupport {

// A JSON text of arrays nested `depth` deep: "[[[]]]" for 3.
inline std::string NestedArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// An object document whose objects form one chain `levels` long, each the only child of the
// one before.
inline std::string ObjectChain(int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) {
        text += R"({"name": "L", "children": [)";
    }
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text + "]}";
}

}  // namespace testsupport
