#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/NoObjectsReadContext.h"

namespace engine {

// Operations that editor-wired event lists may call, by the target's type name and the
// operation's name. Each takes no argument or one constant argument from the file.
class Operations {
  public:
    using Call = std::function<void(Object& target, const Json& argument)>;

    // Registers `name` on component type T (found by T::kTypeName) or on SceneObject.
    template <class T>
    static void Register(std::string_view name, void (T::*method)()) {
        Add(TypeKey<T>(), name,
            [method](Object& target, const Json&) { (static_cast<T&>(target).*method)(); });
    }
    template <class T, class Arg>
    static void Register(std::string_view name, void (T::*method)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        Add(TypeKey<T>(), name, [method](Object& target, const Json& argument) {
            Value value{};
            NoObjectsReadContext context;
            FieldCodec<Value>::Read(argument, value, context);
            (static_cast<T&>(target).*method)(value);
        });
    }
    // Operations every component has, whatever its type (SetEnabled).
    static void RegisterForAllComponents(std::string_view name, Call call);

    // Calls the operation; false with a reason when the target has no such operation or the
    // argument does not fit.
    static bool Invoke(Object& target, std::string_view name, const Json& argument,
                       std::string& error);

  private:
    template <class T>
    static std::string TypeKey() {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return "SceneObject";
        } else {
            return std::string(T::kTypeName);
        }
    }
    static void Add(std::string type, std::string_view name, Call call);
};

// An event list wired in scene data: listeners named by target, operation and an optional
// constant argument, raised in listed order. Code can add listeners of its own as well; they
// run after the wired ones, in the order added.
//
//   "_onInitialize": [ { "target": { "ref": 7 }, "operation": "SetActive", "argument": true } ]
class EventList {
  public:
    struct Listener {
        Ref<Object> target;
        std::string operation;
        Json argument;  // null: no argument
    };

    void Invoke() const;
    // Raises the wired listeners only; each one without a constant argument of its own is
    // given `raised` instead (ValueEventList passes the value it raises).
    void InvokeWired(const Json& raised) const;
    void AddListener(std::function<void()> listener) { runtime_.push_back(std::move(listener)); }
    void RemoveAllListeners() { runtime_.clear(); }

    std::vector<Listener>& Wired() { return wired_; }
    const std::vector<Listener>& Wired() const { return wired_; }

  private:
    std::vector<Listener> wired_;
    std::vector<std::function<void()>> runtime_;
};

template <>
struct FieldCodec<EventList> {
    static void Read(const Json& json, EventList& value, ReadContext& context);
    static Json Write(const EventList& value, WriteContext& context);
};

}  // namespace engine
