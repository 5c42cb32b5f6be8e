/*
 * Turns JSON documents into scene objects and back. A build makes two passes: the first creates
 * objects and components, links parents and records ids, and the second reads the component
 * fields, by which time the ids in the document are all known. Failures are thrown as exceptions
 * and turned into one error text, with everything built so far destroyed. Writing also takes two
 * passes, numbering the trees before writing them, so that references can point forwards. Built
 * objects belong to no scene until PlaceBuiltObjects hands them over and refreshes them.
 */
#include "engine/core/ObjectFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

class BuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Far deeper than any real hierarchy; the builder recurses once per level, so a chain of
// objects in a document made in code (files already stop at the JSON nesting limit) cannot
// exhaust the stack.
constexpr int kMaxObjectDepth = 128;

// The keys of an object entry; the keys of its transform and components are their fields.
constexpr std::array<std::string_view, 8> kObjectKeys = {
    "id", "name", "tag", "active", "layer", "transform", "components", "children"};
// The keys of a component entry that are not its fields.
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "id", "enabled"};

// An object's path as error texts give it, "Root/Child"; one whose parent's path is empty goes
// by its own name alone.
std::string PathOf(const SceneObject* parent, const std::string& name) {
    if (parent == nullptr) {
        return name;
    }
    // Walks up through the transforms, one call per ancestor, so the ancestors must already be
    // linked; BuildObject links an object before it builds its children. For "Child" under the
    // root "Root", the parent path is "Root" and the result "Root/Child".
    const Transform* grandparent = parent->GetTransform().Parent();
    const std::string parentPath =
        PathOf(grandparent != nullptr ? &grandparent->Owner() : nullptr, parent->Name());
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// What an error text names: `object "Root/Child"`, with a component's type after it. The text
// is made from the objects built so far only when an error is raised, so that a build that
// succeeds spends nothing on it.
struct Where {
    // Kept apart from the object's own transform because errors can be raised before SetParent
    // links the two, and their text still needs the full path.
    const SceneObject* parent;  // null for a root
    const SceneObject* object;
    std::optional<std::string_view> component;

    Where Of(std::string_view type) const { return {parent, object, type}; }
    std::string Text() const {
        std::string text = "object \"" + PathOf(parent, object->Name()) + "\"";
        return component ? text + " " + std::string(*component) : text;
    }
};

// A component whose fields wait for the second pass. It points into the document, which must stay
// alive and unchanged until ReadAllFields is done.
struct PendingComponent {
    Component* component;
    const Json* json;
    Where where;
};

class FileReadContext final : public ReadContext {
  public:
    Object* ResolveLocal(std::int64_t id) override {
        const auto it = byId.find(id);
        return it != byId.end() ? it->second : nullptr;
    }
    std::map<std::int64_t, Object*> byId;
};

// Good for one build: ids, pending components and unknown keys pile up in its members and are not
// cleared, so BuildObjects makes a new one each time.
class Builder {
  public:
    Builder(std::string_view source, UnknownKeys unknownKeys)
        : source_(source), reportUnknownKeys_(unknownKeys == UnknownKeys::Report) {
        context_.SetNotingUnknownKeys(reportUnknownKeys_);
    }

    BuiltObjects Build(const Json& document) {
        BuiltObjects built;
        try {
            const auto objects = document.find("objects");
            if (objects == document.end() || !objects->is_array()) {
                throw BuildError("no \"objects\" list");
            }
            for (const Json& object : *objects) {
                built.roots.push_back(BuildObject(object, nullptr, built.objects));
            }
            ReadAllFields();
            built.unknownKeys = std::move(unknownKeys_);
        } catch (const std::exception& error) {
            built.roots.clear();
            // Children first, as their parents' transforms still list them.
            while (!built.objects.empty()) {
                built.objects.pop_back();
            }
            // The source prefix and colon keep this text from being empty, whatever the exception
            // says, and Ok() depends on that.
            built.error = std::string(source_) + ": " + error.what();
        }
        return built;
    }

  private:
    SceneObject* BuildObject(const Json& json, SceneObject* parent,
                             std::vector<std::unique_ptr<SceneObject>>& out, int depth = 1) {
        if (!json.is_object()) {
            throw BuildError("an object entry is not a JSON object");
        }
        auto object = std::make_unique<SceneObject>(json.value("name", std::string("SceneObject")));
        SceneObject& built = *object;
        // Stored before anything below can throw, so that a failed build finds it in the list and
        // destroys it. Appending it before its children gives the parents-first order that the
        // cleanup in Build relies on. The reference stays valid as the list grows, since only the
        // unique_ptr moves.
        out.push_back(std::move(object));
        const Where where{parent, &built, std::nullopt};

        Register(json, built, where);
        ReadHeader(json, built, where);
        if (reportUnknownKeys_) {
            NoteUnknownKeys(json, kObjectKeys, where);
        }
        if (parent != nullptr) {
            built.GetTransform().SetParent(&parent->GetTransform(), false);
        }
        if (const auto transform = json.find("transform"); transform != json.end()) {
            pending_.push_back(
                {&built.GetTransform(), &*transform, where.Of(built.GetTransform().TypeName())});
        }
        if (const auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) {
                throw BuildError(where.Text() + ": \"components\" is not a list");
            }
            for (const Json& entry : *components) {
                BuildComponent(entry, built, where);
            }
        }
        if (const auto children = json.find("children"); children != json.end()) {
            if (!children->is_array()) {
                throw BuildError(where.Text() + ": \"children\" is not a list");
            }
            // A root has depth 1, so an object at depth 128 may exist but may not have children;
            // an empty "children" list there is still accepted.
            if (!children->empty() && depth >= kMaxObjectDepth) {
                throw BuildError(where.Text() + ": objects nest deeper than " +
                                 std::to_string(kMaxObjectDepth) + " levels");
            }
            for (const Json& child : *children) {
                BuildObject(child, &built, out, depth + 1);
            }
        }
        return &built;
    }

    void Register(const Json& json, Object& object, const Where& where) {
        const auto id = json.find("id");
        if (id == json.end()) {
            return;
        }
        if (!id->is_number_integer()) {
            throw BuildError(where.Text() + ": \"id\" is not a whole number");
        }
        // Objects and components share one set of ids, so an object and a component that both say
        // 5 clash. emplace leaves the first entry in place and reports false for the second.
        if (!context_.byId.emplace(id->get<std::int64_t>(), &object).second) {
            throw BuildError(where.Text() + ": id " + id->dump() + " is used twice");
        }
    }

    void ReadHeader(const Json& json, SceneObject& object, const Where& where) {
        if (const auto tag = json.find("tag"); tag != json.end() && tag->is_string()) {
            object.SetTag(tag->get<std::string>());
        }
        if (const auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean()) {
                throw BuildError(where.Text() + ": \"active\" is not true or false");
            }
            object.SetActive(active->get<bool>());
        }
        if (const auto layer = json.find("layer"); layer != json.end()) {
            // Stays -1 for a value that is neither text nor a whole number, so the range check
            // below rejects it along with numbers outside 0 to kCount - 1.
            int number = -1;
            if (layer->is_string()) {
                number = Layers::NameToLayer(layer->get<std::string>());
            } else if (layer->is_number_integer()) {
                number = layer->get<int>();
            }
            if (number < 0 || number >= Layers::kCount) {
                throw BuildError(where.Text() + ": unknown layer " + layer->dump());
            }
            object.SetLayer(number);
        }
    }

    void BuildComponent(const Json& json, SceneObject& owner, const Where& where) {
        // find on a JSON value that is not an object returns end(), so the lookup may come before
        // the is_object test.
        const auto type = json.find("type");
        if (!json.is_object() || type == json.end() || !type->is_string()) {
            throw BuildError(where.Text() + ": a component has no \"type\"");
        }
        auto component = ComponentRegistry::Create(type->get<std::string>());
        if (component == nullptr) {
            throw BuildError(where.Text() + ": unknown component type \"" +
                             type->get<std::string>() + "\"");
        }
        // Taken now because Attach moves the unique_ptr away, while the component is still needed
        // for its id and the second pass.
        Component& built = *component;
        if (const auto enabled = json.find("enabled");
            enabled != json.end() && enabled->is_boolean()) {
            built.SetEnabled(enabled->get<bool>());
        }
        owner.Attach(std::move(component));
        // The type's text lives in the document, which outlives the build.
        const Where componentWhere = where.Of(type->get_ref<const std::string&>());
        Register(json, built, componentWhere);
        pending_.push_back({&built, &json, componentWhere});
    }

    void ReadAllFields() {
        for (const PendingComponent& pending : pending_) {
            // An object's own transform is read from its "transform" entry, which has no header
            // keys, so none are excused there; a "type" key in it counts as unknown unless a field
            // reads it.
            const bool isTransform =
                pending.component == &pending.component->Owner().GetTransform();
            try {
                FieldVisitor visitor(*pending.json, context_);
                pending.component->Fields(visitor);
                visitor.NoteUnknownKeys(isTransform ? std::span<const std::string_view>{}
                                                    : kComponentKeys);
            } catch (const FieldError& error) {
                throw BuildError(pending.where.Text() + "." + error.what());
            }
            // Taken after each component, so that its keys are reported under its own path and not
            // under the next one's.
            for (const std::string& key : context_.TakeUnknownKeys()) {
                AddUnknownKey(pending.where, key);
            }
        }
    }

    void NoteUnknownKeys(const Json& json, std::span<const std::string_view> known,
                         const Where& where) {
        for (const auto& [key, value] : json.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                AddUnknownKey(where, key);
            }
        }
    }

    // Gives lines such as: level.json: object "Root/Child": unknown key "colour".
    void AddUnknownKey(const Where& where, std::string_view key) {
        unknownKeys_.push_back(std::string(source_) + ": " + where.Text() + ": unknown key \"" +
                               std::string(key) + "\"");
    }

    std::string_view source_;
    bool reportUnknownKeys_;
    FileReadContext context_;
    std::vector<PendingComponent> pending_;
    std::vector<std::string> unknownKeys_;
};

class TreeWriteContext final : public WriteContext {
  public:
    std::optional<std::int64_t> LocalIdOf(const Object& object) override {
        // A transform is written as part of its object, so it is referred to by the object's
        // id; a component reference given an object id takes that component.
        const Object* key = &object;
        if (const auto* transform = dynamic_cast<const Transform*>(&object)) {
            key = &transform->Owner();
        }
        const auto it = ids.find(key);
        if (it == ids.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    std::unordered_map<const Object*, std::int64_t> ids;
};

// Numbers depth first from 1: a root with two components besides its transform gets 1, the
// components 2 and 3, and its first child 4. The transform gets no number because LocalIdOf maps
// it to its object.
void AssignIds(const SceneObject& object, TreeWriteContext& context) {
    context.ids.emplace(&object, static_cast<std::int64_t>(context.ids.size() + 1));
    for (const auto& component : object.Components()) {
        if (component.get() != &object.GetTransform()) {
            context.ids.emplace(component.get(), static_cast<std::int64_t>(context.ids.size() + 1));
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        AssignIds(child->Owner(), context);
    }
}

Json WriteObject(const SceneObject& object, TreeWriteContext& context, bool worldSpace) {
    Json json{{"id", context.ids.at(&object)},
              {"name", object.Name()},
              {"tag", object.Tag()},
              {"layer", object.Layer()},
              {"active", object.ActiveSelf()}};
    Transform& transform = const_cast<SceneObject&>(object).GetTransform();
    Json placement = Json::object();
    FieldVisitor placementWriter(placement, context);
    transform.Fields(placementWriter);
    // Replaces the local values just written. A root at local (1, 0, 0) under an unrotated,
    // unscaled parent at (10, 0, 0) is written with position (11, 0, 0), so it keeps its place
    // without that parent.
    if (worldSpace) {
        placement["position"] = FieldCodec<Vector3>::Write(transform.Position(), context);
        placement["rotation"] = FieldCodec<Quaternion>::Write(transform.Rotation(), context);
        placement["scale"] = FieldCodec<Vector3>::Write(transform.LossyScale(), context);
    }
    json["transform"] = std::move(placement);

    Json components = Json::array();
    for (const auto& component : object.Components()) {
        // Already written under "transform", and AssignIds gave it no id, so ids.at would throw
        // for it.
        if (component.get() == &transform) {
            continue;
        }
        Json entry{{"type", component->TypeName()},
                   {"id", context.ids.at(component.get())},
                   {"enabled", component->Enabled()}};
        FieldVisitor writer(entry, context);
        component->Fields(writer);
        components.push_back(std::move(entry));
    }
    json["components"] = std::move(components);

    Json children = Json::array();
    for (const Transform* child : object.GetTransform().Children()) {
        if (!child->Owner().IsDestroying()) {
            // Children keep their local placement whatever the root used, as it is relative to a
            // parent that is written with them.
            children.push_back(WriteObject(child->Owner(), context, false));
        }
    }
    json["children"] = std::move(children);
    return json;
}

}  // namespace

BuiltObjects BuildObjects(const Json& document, std::string_view sourceName,
                          UnknownKeys unknownKeys) {
    return Builder(sourceName, unknownKeys).Build(document);
}

Json WriteObjects(const std::vector<const SceneObject*>& roots, bool rootsInWorldSpace) {
    TreeWriteContext context;
    // Every root is numbered before the first is written, so an object in one tree can refer to
    // one in a later tree.
    for (const SceneObject* root : roots) {
        AssignIds(*root, context);
    }
    Json objects = Json::array();
    for (const SceneObject* root : roots) {
        objects.push_back(WriteObject(*root, context, rootsInWorldSpace));
    }
    return Json{{"objects", std::move(objects)}};
}

// A failed build holds no objects or roots, so passing one returns an empty list; the caller has
// to check Ok() first to learn of the error.
std::vector<SceneObject*> PlaceBuiltObjects(BuiltObjects built, Scene& scene, Transform* parent) {
    std::vector<SceneObject*> roots = built.roots;
    scene.Adopt(std::move(built.objects));
    for (SceneObject* root : roots) {
        if (parent != nullptr) {
            root->GetTransform().SetParent(parent, false);
        }
    }
    // A separate loop, so that all the roots are under the parent before a hook of the first one
    // runs.
    for (SceneObject* root : roots) {
        Lifecycle::Refresh(*root);
    }
    return roots;
}

}  // namespace engine
