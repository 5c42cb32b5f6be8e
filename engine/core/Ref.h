#pragma once

#include <ostream>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak, generation-checked handle to an engine object. Get() gives null once the object is
// destroyed (which also happens to every object of an unloaded scene). Cheap to copy and safe
// to keep anywhere, including across frames and inside tasks.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object != nullptr ? object->Id() : ObjectId{}) {}
    Ref(T& object) : id_(object.Id()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null when it no longer exists.
    T* Get() const {
        // The slot's generation matched, so the object in it is the one this handle was made
        // from, which was a T.
        return static_cast<T*>(Object::Find(id_));
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    // True when the handle was never set (as opposed to set and since destroyed).
    bool IsUnset() const { return id_.IsNull(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    friend std::ostream& operator<<(std::ostream& out, const Ref& ref) {
        return out << "Ref(" << ref.id_.index << ':' << ref.id_.generation
                   << (ref.Get() != nullptr ? ")" : ", gone)");
    }

  private:
    ObjectId id_;
};

}  // namespace engine
