#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace engine {

// A template: a tree of objects kept as data, from which instances are built.
// Its document has the form of a scene file with exactly one root object.
struct Template {
    std::string guid;
    std::string name;
    std::string sourceName;  // for error texts: the file it came from
    Json document;
};

}  // namespace engine
