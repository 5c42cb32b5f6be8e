#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Identity of an engine object: a slot in the object table and the generation the slot had
// when the object took it. A destroyed object's slot moves on to a new generation, so a stale
// id is detected instead of followed.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

// Base of everything a Ref<T> can point at: scenes, scene objects and components.
// Registers itself in the object table for its whole life.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // Looks an id up; null once the object is gone.
    static Object* Find(ObjectId id);

    // Number of live objects, for the report and for leak checks in tests.
    static std::size_t LiveCount();

  private:
    ObjectId id_;
};

}  // namespace engine
