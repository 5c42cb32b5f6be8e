#include "engine/core/Fields.h"

#include <algorithm>
#include <utility>

#include "engine/core/HexColor.h"
#include "engine/core/Redact.h"

namespace engine {
namespace detail {

namespace {
thread_local bool secretValues = false;
}  // namespace

// A secret field stays secret inside whatever it holds (a list, a struct), so the flag is only
// ever raised by a nested field, never lowered.
SecretValues::SecretValues(bool secret) : previous_(secretValues) {
    secretValues = previous_ || secret;
}

SecretValues::~SecretValues() {
    secretValues = previous_;
}

void ThrowFieldType(const Json& json, std::string_view expected) {
    std::string shown = secretValues ? Redact(json.dump()) : json.dump();
    if (shown.size() > 40) {
        shown = shown.substr(0, 37) + "...";
    }
    throw FieldError("expected " + std::string(expected) + ", found " + shown);
}

namespace {

long long EnumNumberOfName(const std::string& text, std::span<const std::string_view> names,
                           std::string_view what) {
    if (const auto found = std::find(names.begin(), names.end(), text); found != names.end()) {
        return static_cast<long long>(found - names.begin());
    }
    std::string known;
    for (std::size_t i = 0; i < names.size(); ++i) {
        known += (i == 0 ? "" : ", ") + std::string(names[i]);
    }
    throw FieldError("unknown " + std::string(what) + " \"" + text + "\" (one of " + known + ")");
}

}  // namespace

long long ReadEnumNumber(const Json& json, std::span<const std::string_view> names,
                         std::string_view what) {
    if (json.is_null()) {
        return 0;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        if (!names.empty() && (number < 0 || number >= static_cast<long long>(names.size()))) {
            throw FieldError("no such " + std::string(what) + ": " + std::to_string(number));
        }
        return number;
    }
    if (names.empty() || !json.is_string()) {
        ThrowFieldType(json, names.empty() ? "a whole number" : "a name or a whole number");
    }
    return EnumNumberOfName(json.get<std::string>(), names, what);
}

Json WriteEnumNumber(long long number, std::span<const std::string_view> names) {
    if (number >= 0 && number < static_cast<long long>(names.size())) {
        return std::string(names[static_cast<std::size_t>(number)]);
    }
    return number;
}

Json WriteObjectRef(const Object* object, WriteContext& context) {
    if (object == nullptr) {
        return nullptr;
    }
    if (const auto local = context.LocalIdOf(*object)) {
        return Json{{"ref", *local}};
    }
    // Outside what is being written: keep pointing at the same live object.
    return LiveObjectRef(*object);
}

Json LiveObjectRef(const Object& object) {
    return Json{{"live", Json::array({object.Id().index, object.Id().generation})}};
}

Object* ReadObjectRef(const Json& json, ReadContext& context) {
    if (json.is_null()) {
        return nullptr;
    }
    if (json.is_object()) {
        if (const auto it = json.find("ref"); it != json.end() && it->is_number_integer()) {
            Object* object = context.ResolveLocal(it->get<std::int64_t>());
            if (object == nullptr) {
                throw FieldError("no object or component with id " + it->dump());
            }
            return object;
        }
        if (const auto it = json.find("live");
            it != json.end() && it->is_array() && it->size() == 2) {
            // A live object that has gone since reads as an empty reference, like a Ref would.
            return Object::Find(
                ObjectId{(*it)[0].get<std::uint32_t>(), (*it)[1].get<std::uint32_t>()});
        }
    }
    ThrowFieldType(json, "{\"ref\": id} or null");
}

}  // namespace detail

ReadContext::FieldScope::FieldScope(ReadContext& context, std::string_view field)
    : context_(context) {
    context_.path_.push_back({field, 0});
}

ReadContext::FieldScope::FieldScope(ReadContext& context, std::size_t item) : context_(context) {
    context_.path_.push_back({{}, item});
}

ReadContext::FieldScope::~FieldScope() {
    context_.path_.pop_back();
}

void ReadContext::NoteUnknownKey(std::string_view key) {
    std::string path;
    for (const PathPart& part : path_) {
        if (part.field.empty()) {
            path += "[" + std::to_string(part.item) + "]";
        } else {
            path += (path.empty() ? "" : ".") + std::string(part.field);
        }
    }
    unknownKeys_.push_back(path.empty() ? std::string(key) : path + "." + std::string(key));
}

std::vector<std::string> ReadContext::TakeUnknownKeys() {
    return std::exchange(unknownKeys_, {});
}

void FieldVisitor::NoteUnknownKeys(std::span<const std::string_view> alsoKnown) const {
    if (readSource_ == nullptr || !readContext_->NotingUnknownKeys() || !readSource_->is_object()) {
        return;
    }
    const auto taken = [this, alsoKnown](std::string_view key) {
        return std::find(read_.begin(), read_.end(), key) != read_.end() ||
               std::find(alsoKnown.begin(), alsoKnown.end(), key) != alsoKnown.end();
    };
    for (const auto& [key, value] : readSource_->items()) {
        if (!taken(key)) {
            readContext_->NoteUnknownKey(key);
        }
    }
}

void FieldCodec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext&) {
    if (json.is_array() && json.size() == 3) {
        float e[3];
        detail::ReadFloats(json, e, "[x, y, z] in degrees");
        value = EulerToQuaternion({e[0], e[1], e[2]});
        return;
    }
    float q[4];
    detail::ReadFloats(json, q, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    value = glm::normalize(Quaternion(q[3], q[0], q[1], q[2]));
}

void FieldCodec<Color>::Read(const Json& json, Color& value, ReadContext&) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        const bool validLength = text.size() == 7 || text.size() == 9;
        if (!validLength || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            detail::ThrowFieldType(json, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        value = *ParseHexColor(std::string_view(text).substr(1));
        return;
    }
    if (json.is_array() && json.size() == 3) {
        float c[3];
        detail::ReadFloats(json, c, "[r, g, b]");
        value = {c[0], c[1], c[2], 1.0f};
        return;
    }
    float c[4];
    detail::ReadFloats(json, c, "[r, g, b, a]");
    value = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine
