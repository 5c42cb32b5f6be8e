/*
 * Gives each live object a table slot and finds objects by id. The constructor takes the most
 * recently freed slot or appends one, and the destructor frees it under a new generation, so an
 * old id stops matching even after the slot is reused.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that a zero id is never valid
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    id_ = ObjectId{index, slot.generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    // For slot 3 at generation 1 this gives 2, so the id {3, 1} no longer matches. On overflow 0
    // is skipped, as it marks the null id.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    table.freeSlots.push_back(id_.index);
    --table.live;
}

Object* Object::Find(ObjectId id) {
    const ObjectTable& table = Table();
    if (id.generation == 0 || id.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
