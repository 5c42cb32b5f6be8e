#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

using Table =
    std::map<std::string, std::map<std::string, Operations::Call, std::less<>>, std::less<>>;

Table& ByType() {
    static Table table;
    return table;
}

std::map<std::string, Operations::Call, std::less<>>& ForAllComponents() {
    static std::map<std::string, Operations::Call, std::less<>> table = [] {
        std::map<std::string, Operations::Call, std::less<>> builtIn;
        builtIn["SetEnabled"] = [](Object& target, const Json& argument) {
            if (!argument.is_boolean()) {
                throw FieldError("SetEnabled takes true or false");
            }
            static_cast<Component&>(target).SetEnabled(argument.get<bool>());
        };
        return builtIn;
    }();
    return table;
}

const Operations::Call* FindCall(Object& target, std::string_view name) {
    const Table& table = ByType();
    const std::string type = [&target]() -> std::string {
        if (dynamic_cast<SceneObject*>(&target) != nullptr) {
            return "SceneObject";
        }
        if (auto* component = dynamic_cast<Component*>(&target)) {
            return std::string(component->TypeName());
        }
        return {};
    }();
    if (const auto calls = table.find(type); calls != table.end()) {
        if (const auto call = calls->second.find(name); call != calls->second.end()) {
            return &call->second;
        }
    }
    if (dynamic_cast<Component*>(&target) != nullptr) {
        const auto& common = ForAllComponents();
        if (const auto call = common.find(name); call != common.end()) {
            return &call->second;
        }
    }
    return nullptr;
}

std::string TargetName(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        return object->Name();
    }
    if (auto* component = dynamic_cast<Component*>(&target)) {
        return component->Owner().Name();
    }
    return {};
}

}  // namespace

void Operations::Add(std::string type, std::string_view name, Call call) {
    ByType()[std::move(type)][std::string(name)] = std::move(call);
}

void Operations::RegisterForAllComponents(std::string_view name, Call call) {
    ForAllComponents()[std::string(name)] = std::move(call);
}

bool Operations::Invoke(Object& target, std::string_view name, const Json& argument,
                        std::string& error) {
    const Call* call = FindCall(target, name);
    if (call == nullptr) {
        error = "no operation \"" + std::string(name) + "\" on this target";
        return false;
    }
    try {
        (*call)(target, argument);
    } catch (const FieldError& fieldError) {
        error = std::string(name) + ": " + fieldError.what();
        return false;
    }
    return true;
}

void EventList::Invoke() const {
    InvokeWired(Json());
    for (const auto& listener : runtime_) {
        listener();
    }
}

void EventList::InvokeWired(const Json& raised) const {
    for (const Listener& listener : wired_) {
        Object* target = listener.target.Get();
        if (target == nullptr) {
            Log::Error("event listener \"" + listener.operation + "\" has no target");
            continue;
        }
        std::string error;
        const Json& argument = listener.argument.is_null() ? raised : listener.argument;
        if (!Operations::Invoke(*target, listener.operation, argument, error)) {
            Log::Error("event listener: " + error, TargetName(*target));
        }
    }
}

void FieldCodec<EventList>::Read(const Json& json, EventList& value, ReadContext& context) {
    if (!json.is_array()) {
        detail::ThrowFieldType(json, "a list of listeners");
    }
    std::vector<EventList::Listener> listeners;
    for (const Json& entry : json) {
        if (!entry.is_object() || !entry.contains("operation") || !entry["operation"].is_string()) {
            detail::ThrowFieldType(entry, "{\"target\": {\"ref\": id}, \"operation\": name}");
        }
        EventList::Listener listener;
        FieldCodec<Ref<Object>>::Read(entry.value("target", Json()), listener.target, context);
        listener.operation = entry["operation"].get<std::string>();
        listener.argument = entry.value("argument", Json());
        listeners.push_back(std::move(listener));
    }
    value.Wired() = std::move(listeners);
}

Json FieldCodec<EventList>::Write(const EventList& value, WriteContext& context) {
    Json listeners = Json::array();
    for (const EventList::Listener& listener : value.Wired()) {
        Json entry{{"target", FieldCodec<Ref<Object>>::Write(listener.target, context)},
                   {"operation", listener.operation}};
        if (!listener.argument.is_null()) {
            entry["argument"] = listener.argument;
        }
        listeners.push_back(std::move(entry));
    }
    return listeners;
}

}  // namespace engine
