#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Fields.h"

namespace engine {

// A reference to a template by GUID, written {"template": GUID} in files.
// The template is loaded on first use and shared.
class TemplateRef {
  public:
    TemplateRef() = default;
    explicit TemplateRef(std::string guid) : guid_(std::move(guid)) {}

    const std::string& Guid() const { return guid_; }
    bool IsSet() const { return !guid_.empty(); }
    // Null when unset, unknown or broken.
    std::shared_ptr<const Template> Get() const {
        return guid_.empty() ? nullptr : AssetDatabase::FindTemplate(guid_);
    }

    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

  private:
    std::string guid_;
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& json, TemplateRef& value, ReadContext&) {
        if (json.is_null()) {
            value = TemplateRef();
            return;
        }
        const auto guid = json.is_object() ? json.find("template") : json.end();
        if (!json.is_object() || guid == json.end() || !guid->is_string()) {
            detail::ThrowFieldType(json, "{\"template\": GUID} or null");
        }
        value = TemplateRef(guid->get<std::string>());
    }
    static Json Write(const TemplateRef& value, WriteContext&) {
        return value.IsSet() ? Json{{"template", value.Guid()}} : Json(nullptr);
    }
};

}  // namespace engine
