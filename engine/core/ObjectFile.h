#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

// Objects built from the "objects" list of a scene or template document, not yet in a scene
// and with no hook run. Either everything was built, or nothing (error says why).
struct BuiltObjects {
    std::vector<std::unique_ptr<SceneObject>> objects;  // parents before children
    std::vector<SceneObject*> roots;
    std::string error;
    // With UnknownKeys::Report, one line per key that nothing read (file, object path, key);
    // the build still stands.
    std::vector<std::string> unknownKeys;

    bool Ok() const { return error.empty(); }
};

// Whether a build lists the keys that nothing read. A file is checked once, when it is loaded;
// the instances and clones built from it skip the check.
enum class UnknownKeys { Skip, Report };

// Reads {"objects": [...]}. sourceName names the file in error texts.
BuiltObjects BuildObjects(const Json& document, std::string_view sourceName,
                          UnknownKeys unknownKeys = UnknownKeys::Skip);

// Writes object trees in the same form. References to objects outside the trees stay
// pointing at those live objects. With rootsInWorldSpace, each root's world placement is
// written in place of its local one.
Json WriteObjects(const std::vector<const SceneObject*>& roots, bool rootsInWorldSpace = false);

// Puts built objects into a scene, optionally under a parent (local placement kept), and
// brings them to life: creation and enable hooks run before this returns.
std::vector<SceneObject*> PlaceBuiltObjects(BuiltObjects built, Scene& scene,
                                            Transform* parent = nullptr);

}  // namespace engine
