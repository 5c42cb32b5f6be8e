#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

using Json = nlohmann::json;

// A field value that cannot be read; the loader adds the file, object and field to it.
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a reader needs to turn the references of a file into objects. It also gathers the keys
// of the file that no field took, so that a loader can report them: a misspelt field would
// otherwise keep its default without a word.
class ReadContext {
  public:
    virtual ~ReadContext() = default;
    // {"ref": id} inside the same file or template; null when no such id exists.
    virtual Object* ResolveLocal(std::int64_t id) = 0;

    // While one lives, keys noted are inside that field or list item.
    class FieldScope {
      public:
        FieldScope(ReadContext& context, std::string_view field);
        FieldScope(ReadContext& context, std::size_t item);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

      private:
        ReadContext& context_;
    };

    // Records an unread key, with the fields leading to it: "_settings.speed", "_items[2].nme".
    void NoteUnknownKey(std::string_view key);
    // Off, the visitors reading with this context do not look for unread keys at all: for a
    // build whose unread keys nobody reports.
    void SetNotingUnknownKeys(bool noting) { notingUnknownKeys_ = noting; }
    bool NotingUnknownKeys() const { return notingUnknownKeys_; }
    // The keys noted since the last call.
    std::vector<std::string> TakeUnknownKeys();

  private:
    struct PathPart {
        std::string_view field;  // empty for a list item
        std::size_t item = 0;
    };
    std::vector<PathPart> path_;
    std::vector<std::string> unknownKeys_;
    bool notingUnknownKeys_ = true;
};

// What a writer needs to turn references into ids of the file being written.
class WriteContext {
  public:
    virtual ~WriteContext() = default;
    // The file-local id of an object that is part of what is being written, if it is.
    virtual std::optional<std::int64_t> LocalIdOf(const Object& object) = 0;
};

// What a field's declaration tells beyond its name and value. A secret field (a key, an id)
// shows its value in a load error only redacted, as every log line does. The label and the
// read-only flag are for an editor: the running game never looks at them.
struct FieldMetadata {
    bool secret = false;
    bool readOnly = false;
    std::string_view label;  // shown instead of the field's name when not empty
};
inline constexpr FieldMetadata kSecretField{.secret = true, .readOnly = false, .label = {}};

// Both declarations at once: flags add up, a label given on the right wins.
constexpr FieldMetadata operator|(const FieldMetadata& left, const FieldMetadata& right) {
    return {.secret = left.secret || right.secret,
            .readOnly = left.readOnly || right.readOnly,
            .label = right.label.empty() ? left.label : right.label};
}

// Told every field's name and metadata by a visitor made over it, which reads and writes nothing.
class FieldMetadataSink {
  public:
    virtual ~FieldMetadataSink() = default;
    virtual void Field(std::string_view name, const FieldMetadata& metadata) = 0;
};

// Walks a component's editor-set fields. One visitor reads them from JSON, another writes
// them to JSON; cloning is a write followed by a read with the references remapped.
class FieldVisitor {
  public:
    FieldVisitor(const Json& source, ReadContext& context)
        : readSource_(&source), readContext_(&context) {}
    FieldVisitor(Json& target, WriteContext& context)
        : writeTarget_(&target), writeContext_(&context) {}
    explicit FieldVisitor(FieldMetadataSink& sink) : metadataSink_(&sink) {}

    bool IsReading() const { return readSource_ != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& value, const FieldMetadata& metadata = {});

    ReadContext& Reader() const { return *readContext_; }
    WriteContext& Writer() const { return *writeContext_; }

    // Reading: tells the context of every key of the source that no visited field took and
    // that is not among alsoKnown (keys the caller read itself), if the context is noting them.
    void NoteUnknownKeys(std::span<const std::string_view> alsoKnown = {}) const;

  private:
    // The source's own keys of the fields found in it (the source outlives the visitor).
    std::vector<std::string_view> read_;
    const Json* readSource_ = nullptr;
    ReadContext* readContext_ = nullptr;
    Json* writeTarget_ = nullptr;
    WriteContext* writeContext_ = nullptr;
    FieldMetadataSink* metadataSink_ = nullptr;
};

// How one kind of value is read and written. Specialise it beside a type of your own.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept HasFields = requires(T& value, FieldVisitor& visitor) {
    value.Fields(visitor);
};

namespace detail {
// While one lives on this thread, the values that errors show are redacted.
class SecretValues {
  public:
    explicit SecretValues(bool secret);
    ~SecretValues();
    SecretValues(const SecretValues&) = delete;
    SecretValues& operator=(const SecretValues&) = delete;

  private:
    bool previous_;
};
[[noreturn]] void ThrowFieldType(const Json& json, std::string_view expected);
// With no names only a number (or null) is read, and any number is taken as it is.
long long ReadEnumNumber(const Json& json, std::span<const std::string_view> names,
                         std::string_view what);
Json WriteEnumNumber(long long number, std::span<const std::string_view> names);
Json WriteObjectRef(const Object* object, WriteContext& context);
// A reference to a live object as written outside any file ({"live": [slot, generation]}); it
// reads back as that object, or null once it has gone.
Json LiveObjectRef(const Object& object);
Object* ReadObjectRef(const Json& json, ReadContext& context);
template <std::size_t N>
void ReadFloats(const Json& json, float (&out)[N], std::string_view what) {
    if (!json.is_array() || json.size() != N) {
        ThrowFieldType(json, what);
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!json[i].is_number()) {
            ThrowFieldType(json, what);
        }
        out[i] = json[i].get<float>();
    }
}
}  // namespace detail

template <class T>
void FieldVisitor::operator()(std::string_view name, T& value, const FieldMetadata& metadata) {
    if (metadataSink_ != nullptr) {
        metadataSink_->Field(name, metadata);
    } else if (readSource_ != nullptr) {
        const auto it = readSource_->find(name);
        if (it == readSource_->end()) {
            return;  // absent fields keep their defaults
        }
        read_.push_back(it.key());
        const ReadContext::FieldScope scope(*readContext_, name);
        try {
            const detail::SecretValues shown(metadata.secret);
            FieldCodec<T>::Read(*it, value, *readContext_);
        } catch (const FieldError& error) {
            throw FieldError(std::string(name) + ": " + error.what());
        }
    } else {
        (*writeTarget_)[std::string(name)] = FieldCodec<T>::Write(value, *writeContext_);
    }
}

template <>
struct FieldCodec<bool> {
    static void Read(const Json& json, bool& value, ReadContext&) {
        if (!json.is_boolean()) {
            detail::ThrowFieldType(json, "true or false");
        }
        value = json.get<bool>();
    }
    static Json Write(bool value, WriteContext&) { return value; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& json, T& value, ReadContext&) {
        if (!json.is_number_integer()) {
            detail::ThrowFieldType(json, "a whole number");
        }
        value = json.get<T>();
    }
    static Json Write(T value, WriteContext&) { return value; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& json, T& value, ReadContext&) {
        if (!json.is_number()) {
            detail::ThrowFieldType(json, "a number");
        }
        value = json.get<T>();
    }
    static Json Write(T value, WriteContext&) { return value; }
};

// Every enum field: read from its number, or from the name of a value when the enum has
// EnumNames; null is its first value. Written as the name when it has names, else as the number.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& json, T& value, ReadContext&) {
        value = static_cast<T>(detail::ReadEnumNumber(json, Names(), What()));
    }
    static Json Write(T value, WriteContext&) {
        return detail::WriteEnumNumber(static_cast<long long>(value), Names());
    }

  private:
    static std::span<const std::string_view> Names() {
        if constexpr (HasEnumNames<T>) {
            return EnumNames<T>::kNames;
        } else {
            return {};
        }
    }
    static std::string_view What() {
        if constexpr (HasEnumNames<T>) {
            return EnumNames<T>::kWhat;
        } else {
            return "value";
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& json, std::string& value, ReadContext&) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_string()) {
            detail::ThrowFieldType(json, "a text");
        }
        value = json.get<std::string>();
    }
    static Json Write(const std::string& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& json, Vector2& value, ReadContext&) {
        float v[2];
        detail::ReadFloats(json, v, "[x, y]");
        value = {v[0], v[1]};
    }
    static Json Write(Vector2 value, WriteContext&) { return Json::array({value.x, value.y}); }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& json, Vector3& value, ReadContext&) {
        float v[3];
        detail::ReadFloats(json, v, "[x, y, z]");
        value = {v[0], v[1], v[2]};
    }
    static Json Write(Vector3 value, WriteContext&) {
        return Json::array({value.x, value.y, value.z});
    }
};

template <>
struct FieldCodec<Vector4> {
    static void Read(const Json& json, Vector4& value, ReadContext&) {
        float v[4];
        detail::ReadFloats(json, v, "[x, y, z, w]");
        value = {v[0], v[1], v[2], v[3]};
    }
    static Json Write(Vector4 value, WriteContext&) {
        return Json::array({value.x, value.y, value.z, value.w});
    }
};

// Three numbers are Euler angles in degrees; four are the quaternion's x, y, z, w.
template <>
struct FieldCodec<Quaternion> {
    static void Read(const Json& json, Quaternion& value, ReadContext&);
    static Json Write(Quaternion value, WriteContext&) {
        return Json::array({value.x, value.y, value.z, value.w});
    }
};

// [r, g, b] or [r, g, b, a], each 0..1, or a "#RRGGBB" / "#RRGGBBAA" text.
template <>
struct FieldCodec<Color> {
    static void Read(const Json& json, Color& value, ReadContext&);
    static Json Write(Color value, WriteContext&) {
        return Json::array({value.r, value.g, value.b, value.a});
    }
};

// [x, y, width, height]
template <>
struct FieldCodec<Rect> {
    static void Read(const Json& json, Rect& value, ReadContext&) {
        float v[4];
        detail::ReadFloats(json, v, "[x, y, width, height]");
        value = {v[0], v[1], v[2], v[3]};
    }
    static Json Write(Rect value, WriteContext&) {
        return Json::array({value.x, value.y, value.width, value.height});
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& value, ReadContext& context) {
        if (!json.is_array()) {
            detail::ThrowFieldType(json, "a list");
        }
        std::vector<T> items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const ReadContext::FieldScope scope(context, i);
            try {
                FieldCodec<T>::Read(json[i], items[i], context);
            } catch (const FieldError& error) {
                throw FieldError("[" + std::to_string(i) + "]: " + error.what());
            }
        }
        value = std::move(items);
    }
    static Json Write(const std::vector<T>& value, WriteContext& context) {
        Json items = Json::array();
        for (const T& item : value) {
            items.push_back(FieldCodec<T>::Write(item, context));
        }
        return items;
    }
};

// null is absent (unset), which is not the same as an empty value.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T item{};
        FieldCodec<T>::Read(json, item, context);
        value = std::move(item);
    }
    static Json Write(const std::optional<T>& value, WriteContext& context) {
        return value ? FieldCodec<T>::Write(*value, context) : Json(nullptr);
    }
};

// A plain struct that lists its own fields.
template <HasFields T>
struct FieldCodec<T> {
    static void Read(const Json& json, T& value, ReadContext& context) {
        if (!json.is_object()) {
            detail::ThrowFieldType(json, "an object");
        }
        FieldVisitor visitor(json, context);
        value.Fields(visitor);
        visitor.NoteUnknownKeys();
    }
    static Json Write(T& value, WriteContext& context) {
        Json fields = Json::object();
        FieldVisitor visitor(fields, context);
        value.Fields(visitor);
        return fields;
    }
    static Json Write(const T& value, WriteContext& context) {
        return Write(const_cast<T&>(value), context);
    }
};

// {"ref": id} names an object or a component of the same file; a component reference given
// an object id takes that object's first component of the type. null is an empty reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, ReadContext& context) {
        Object* object = detail::ReadObjectRef(json, context);
        if (object == nullptr) {
            value = nullptr;
            return;
        }
        T* typed = Cast(*object);
        if (typed == nullptr) {
            throw FieldError("the referenced object is not a " + std::string(TypeLabel()));
        }
        value = typed;
    }
    static Json Write(const Ref<T>& value, WriteContext& context) {
        return detail::WriteObjectRef(value.Get(), context);
    }

  private:
    static T* Cast(Object& object) {
        if (auto* typed = dynamic_cast<T*>(&object)) {
            return typed;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
                return sceneObject->GetComponent<T>();
            }
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (auto* component = dynamic_cast<Component*>(&object)) {
                return &component->Owner();
            }
        }
        return nullptr;
    }
    static std::string_view TypeLabel() {
        if constexpr (requires { T::kTypeName; }) {
            return T::kTypeName;
        } else {
            return "scene object";
        }
    }
};

}  // namespace engine
