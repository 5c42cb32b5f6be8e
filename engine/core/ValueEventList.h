#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

namespace engine {

// An event list whose raise carries a value: a toggle's new state, a slider's value, an index.
// The wired listeners run first, in listed order: one with a constant argument in the file gets
// that, as in EventList; one without gets the raised value when it is a number, a bool or a
// text, so "SetActive" wired to a toggle follows the toggle, and a reference to the object when
// it is a Ref (a tab page hands itself to whoever fills it). Then code listeners run, in the
// order added, each given the value.
//
//   "onValueChanged": [ { "target": { "ref": 7 }, "operation": "SetActive" } ]
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};

template <class T>
class ValueEventList {
  public:
    using Listener = std::function<void(const T&)>;

    // A listener may change the list, or take its owner down with it: the listeners present
    // at the raise are the ones run, from copies. A code listener that keeps a component holds
    // a Ref to it.
    void Invoke(const T& value) const {
        const EventList wired = wired_;
        const std::vector<Listener> listeners = runtime_;
        wired.InvokeWired(RaisedArgument(value));
        for (const Listener& listener : listeners) {
            listener(value);
        }
    }
    void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
    void RemoveAllListeners() { runtime_.clear(); }

    EventList& WiredList() { return wired_; }
    const EventList& WiredList() const { return wired_; }

  private:
    static Json RaisedArgument(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string>) {
            return Json(value);
        } else if constexpr (IsRef<T>::value) {
            return value ? detail::LiveObjectRef(*value.Get()) : Json();
        } else {
            return Json();
        }
    }

    EventList wired_;  // only its wired listeners are used
    std::vector<Listener> runtime_;
};

template <class T>
struct FieldCodec<ValueEventList<T>> {
    static void Read(const Json& json, ValueEventList<T>& value, ReadContext& context) {
        FieldCodec<EventList>::Read(json, value.WiredList(), context);
    }
    static Json Write(const ValueEventList<T>& value, WriteContext& context) {
        return FieldCodec<EventList>::Write(value.WiredList(), context);
    }
};

}  // namespace engine
