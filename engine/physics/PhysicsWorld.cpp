#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsEventStreams.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticGrid.h"

namespace engine {
namespace {

// What the world knows of one registered collider, refreshed once per step. The fields every
// step reads for every collider come first and share one cache line; the rest is read only
// when the collider moves or meets another.
struct alignas(64) Record {
    Collider* collider = nullptr;  // null: a free slot
    const Transform* transform = nullptr;
    std::uint64_t placementChange = 0;  // the transform's change count when `pose` was taken
    std::uint8_t quietSteps = PhysicsWorld::kSleepSteps;
    bool hasShape = false;
    bool shapeChanged = false;
    bool alwaysAwake = false;
    bool awake = false;
    bool inGrid = false;

    Pose pose;
    bool trigger = false;
    std::uint32_t serial = 0;  // registration order; a returning collider gets a new one
    std::uint32_t queryStamp = 0;
    ObjectId owner;
    ObjectId body;  // the live Rigidbody it is attached to, if any
    WorldShape shape;
    Bounds bounds;
    GridSpan span;  // where it sits in the grid while resting
};

// Two overlapping colliders; `serialA` < `serialB`. Slots find the records, serials tell
// whether the records still hold the same colliders.
struct Pair {
    std::uint32_t serialA = 0;
    std::uint32_t serialB = 0;
    std::uint32_t slotA = 0;
    std::uint32_t slotB = 0;
    ContactKind kind = ContactKind::Collision;

    auto Key() const { return std::tuple(serialA, serialB, kind); }
};

struct Event {
    Pair pair;
    PhysicsEvent event;
};

enum class Phase { Enter, Stay, Exit };

PhysicsEvent EventOf(ContactKind kind, Phase phase) {
    const int base = kind == ContactKind::Trigger ? static_cast<int>(PhysicsEvent::TriggerEnter)
                                                  : static_cast<int>(PhysicsEvent::CollisionEnter);
    return static_cast<PhysicsEvent>(base + static_cast<int>(phase));
}

struct WorldState {
    std::vector<Record> records;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t nextSerial = 0;
    std::uint32_t queryStamp = 0;
    StaticGrid grid;
    std::vector<std::uint32_t> awake;
    std::vector<Pair> current;
    std::vector<Pair> previous;  // what the latest step found, sorted
    std::vector<Event> events;
    bool bodiesChanged = false;
    bool stepping = false;
};

WorldState& World() {
    static WorldState world;
    return world;
}

bool IsAlive(const WorldState& world, std::uint32_t slot, std::uint32_t serial) {
    return slot < world.records.size() && world.records[slot].collider != nullptr &&
           world.records[slot].serial == serial;
}

bool PairAlive(const WorldState& world, const Pair& pair) {
    return IsAlive(world, pair.slotA, pair.serialA) && IsAlive(world, pair.slotB, pair.serialB);
}

ObjectId AttachedBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        const auto* body = t->Owner().GetComponent<Rigidbody>();
        if (body != nullptr && body->IsLive()) {
            return body->Id();
        }
    }
    return {};
}

void RefreshBodies(WorldState& world) {
    world.bodiesChanged = false;
    for (Record& record : world.records) {
        if (record.collider == nullptr) {
            continue;
        }
        const ObjectId body = AttachedBody(*record.collider);
        if (!(body == record.body)) {
            record.body = body;
            record.alwaysAwake = record.collider->IsMover() || !body.IsNull();
            record.shapeChanged = true;  // its pairs may have changed: test it again
        }
    }
}

// Siblings sit next to each other in the records (they usually register together), so the
// frame of the latest parent is kept for the next record.
struct ParentMemo {
    const Transform* parent = nullptr;
    WorldFrame frame;

    Pose PoseOf(const Transform& transform) {
        const Transform* p = transform.Parent();
        if (p == nullptr) {
            return WorldPoseOf(transform);
        }
        if (p != parent) {
            parent = p;
            frame = WorldFrameOf(*p);
        }
        return PoseUnder(frame, transform);
    }
};

// Takes the collider's world shape afresh when it may have changed; true when it did.
bool RefreshShape(Record& record, ParentMemo& memo) {
    const bool known = record.hasShape && !record.shapeChanged;
    const std::uint64_t placementChange = record.transform->ChangeCount();
    if (known && placementChange == record.placementChange) {
        return false;  // nothing of its placement was written since the pose was taken
    }
    record.placementChange = placementChange;
    const Pose pose = memo.PoseOf(*record.transform);
    if (known && pose == record.pose) {
        return false;  // written with the same values
    }
    record.pose = pose;
    record.shape = record.collider->ShapeAt(pose);
    record.bounds = BoundsOf(record.shape);
    record.trigger = record.collider->IsTrigger();
    record.hasShape = true;
    record.shapeChanged = false;
    return true;
}

void UpdateRecord(WorldState& world, std::uint32_t slot, ParentMemo& memo) {
    Record& record = world.records[slot];
    const bool fresh = !record.hasShape;
    const bool changed = RefreshShape(record, memo);
    // Appearing is not moving: a new collider starts at rest.
    if (changed && !fresh) {
        record.quietSteps = 0;
    } else if (record.quietSteps < PhysicsWorld::kSleepSteps) {
        ++record.quietSteps;
    }
    record.awake = record.alwaysAwake || record.quietSteps < PhysicsWorld::kSleepSteps;
    if (record.awake) {
        if (record.inGrid) {
            world.grid.Remove(slot, record.span);
            record.inGrid = false;
        }
        world.awake.push_back(slot);
    } else if (!record.inGrid) {
        record.span = world.grid.Insert(slot, record.bounds);
        record.inGrid = true;
    }
}

void UpdateRecords(WorldState& world) {
    world.awake.clear();
    ParentMemo memo;
    for (std::uint32_t slot = 0; slot < world.records.size(); ++slot) {
        if (world.records[slot].collider != nullptr) {
            UpdateRecord(world, slot, memo);
        }
    }
}

void TestPair(WorldState& world, std::uint32_t x, std::uint32_t y) {
    const Record& a = world.records[x];
    const Record& b = world.records[y];
    if (a.owner == b.owner || (!a.body.IsNull() && a.body == b.body)) {
        return;
    }
    if (!a.bounds.Intersects(b.bounds) || !Overlaps(a.shape, b.shape)) {
        return;
    }
    const ContactKind kind = a.trigger || b.trigger ? ContactKind::Trigger : ContactKind::Collision;
    if (a.serial < b.serial) {
        world.current.push_back(Pair{a.serial, b.serial, x, y, kind});
    } else {
        world.current.push_back(Pair{b.serial, a.serial, y, x, kind});
    }
}

std::uint32_t NextQueryStamp(WorldState& world) {
    if (++world.queryStamp == 0) {
        for (Record& record : world.records) {
            record.queryStamp = 0;
        }
        world.queryStamp = 1;
    }
    return world.queryStamp;
}

void FindAwakePairs(WorldState& world) {
    for (std::size_t k = 0; k < world.awake.size(); ++k) {
        const std::uint32_t slot = world.awake[k];
        const std::uint32_t stamp = NextQueryStamp(world);
        world.grid.Query(world.records[slot].bounds, [&](std::uint32_t other) {
            Record& resting = world.records[other];
            if (resting.queryStamp != stamp) {
                resting.queryStamp = stamp;
                TestPair(world, slot, other);
            }
        });
        for (std::size_t j = k + 1; j < world.awake.size(); ++j) {
            TestPair(world, slot, world.awake[j]);
        }
    }
}

// Nothing of a pair of resting colliders moved since the latest step, so it still overlaps.
void CarryRestingPairs(WorldState& world) {
    for (const Pair& pair : world.previous) {
        if (PairAlive(world, pair) && !world.records[pair.slotA].awake &&
            !world.records[pair.slotB].awake) {
            world.current.push_back(pair);
        }
    }
}

// Both lists are sorted; a pair only in the new one entered, in both stays, only in the old
// one left (and says so only while both colliders are still in the world).
void BuildEvents(WorldState& world) {
    world.events.clear();
    const auto& before = world.previous;
    const auto& now = world.current;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i].Key() < now[j].Key())) {
            if (PairAlive(world, before[i])) {
                world.events.push_back({before[i], EventOf(before[i].kind, Phase::Exit)});
            }
            ++i;
        } else if (i == before.size() || now[j].Key() < before[i].Key()) {
            world.events.push_back({now[j], EventOf(now[j].kind, Phase::Enter)});
            ++j;
        } else {
            world.events.push_back({now[j], EventOf(now[j].kind, Phase::Stay)});
            ++i;
            ++j;
        }
    }
}

// A listener's error stays with its object, as a hook's does.
template <class KeepGoing>
void SendGuarded(ObjectId receiver, PhysicsEvent event, Collider* other, KeepGoing&& keepGoing) {
    try {
        PhysicsEventStreams::Send(receiver, event, other, keepGoing);
    } catch (const std::exception& error) {
        const auto* object = dynamic_cast<const SceneObject*>(Object::Find(receiver));
        Log::Error(std::string(PhysicsEventName(event)) + ": " + error.what(),
                   object != nullptr ? object->Name() : std::string());
    }
}

void Deliver(const WorldState& world, const Event& event) {
    const Pair& pair = event.pair;
    const auto stillAlive = [&world, &pair] { return PairAlive(world, pair); };
    if (!stillAlive()) {
        return;
    }
    Collider* a = world.records[pair.slotA].collider;
    Collider* b = world.records[pair.slotB].collider;
    const ObjectId ownerA = world.records[pair.slotA].owner;
    const ObjectId ownerB = world.records[pair.slotB].owner;
    SendGuarded(ownerA, event.event, b, stillAlive);
    if (stillAlive()) {
        SendGuarded(ownerB, event.event, a, stillAlive);
    }
}

void Dispatch(WorldState& world) {
    // Listeners may register colliders, so records may move: look them up afresh each time.
    for (std::size_t i = 0; i < world.events.size(); ++i) {
        const Event event = world.events[i];
        Deliver(world, event);
    }
}

class SteppingScope {
  public:
    explicit SteppingScope(WorldState& world) : world_(world) { world_.stepping = true; }
    ~SteppingScope() { world_.stepping = false; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;

  private:
    WorldState& world_;
};

}  // namespace

void PhysicsWorld::Step() {
    WorldState& world = World();
    if (world.stepping) {
        return;  // a listener asked for a step inside the step
    }
    const SteppingScope scope(world);
    PhysicsEventStreams::DropDestroyed();
    if (world.bodiesChanged) {
        RefreshBodies(world);
    }
    UpdateRecords(world);
    world.current.clear();
    FindAwakePairs(world);
    CarryRestingPairs(world);
    std::sort(world.current.begin(), world.current.end(),
              [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });
    BuildEvents(world);
    std::swap(world.previous, world.current);
    Dispatch(world);
}

void PhysicsWorld::Reset() {
    WorldState& world = World();
    for (Record& record : world.records) {
        if (record.collider != nullptr) {
            record.collider->worldSlot_ = -1;
        }
    }
    world.records.clear();
    world.freeSlots.clear();
    world.nextSerial = 0;
    world.queryStamp = 0;
    world.grid.Reset(StaticGrid::kDefaultCellSize);
    world.awake.clear();
    world.current.clear();
    world.previous.clear();
    world.events.clear();
    world.bodiesChanged = false;
    PhysicsEventStreams::Reset();
}

void PhysicsWorld::SetCellSize(float metres) {
    WorldState& world = World();
    world.grid.Reset(metres);
    for (std::uint32_t slot = 0; slot < world.records.size(); ++slot) {
        Record& record = world.records[slot];
        if (record.collider != nullptr && record.inGrid) {
            record.span = world.grid.Insert(slot, record.bounds);
        }
    }
}

float PhysicsWorld::CellSize() {
    return World().grid.CellSize();
}

void PhysicsWorld::CopyContacts(std::vector<ContactPair>& out) {
    const WorldState& world = World();
    out.clear();
    for (const Pair& pair : world.previous) {
        if (PairAlive(world, pair)) {
            out.push_back(ContactPair{world.records[pair.slotA].collider,
                                      world.records[pair.slotB].collider, pair.kind});
        }
    }
}

std::size_t PhysicsWorld::ContactCount() {
    const WorldState& world = World();
    return static_cast<std::size_t>(
        std::count_if(world.previous.begin(), world.previous.end(),
                      [&world](const Pair& pair) { return PairAlive(world, pair); }));
}

std::size_t PhysicsWorld::ColliderCount() {
    const WorldState& world = World();
    return world.records.size() - world.freeSlots.size();
}

std::size_t PhysicsWorld::AwakeCount() {
    const WorldState& world = World();
    return static_cast<std::size_t>(std::count_if(
        world.records.begin(), world.records.end(),
        [](const Record& record) { return record.collider != nullptr && record.awake; }));
}

bool PhysicsWorld::IsRegistered(const Collider& collider) {
    const WorldState& world = World();
    const auto slot = collider.worldSlot_;
    return slot >= 0 && static_cast<std::size_t>(slot) < world.records.size() &&
           world.records[static_cast<std::size_t>(slot)].collider == &collider;
}

bool PhysicsWorld::IsAwake(const Collider& collider) {
    return IsRegistered(collider) &&
           World().records[static_cast<std::size_t>(collider.worldSlot_)].awake;
}

void PhysicsWorld::Register(Collider& collider) {
    if (IsRegistered(collider)) {
        return;
    }
    WorldState& world = World();
    std::uint32_t slot = 0;
    if (!world.freeSlots.empty()) {
        slot = world.freeSlots.back();
        world.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(world.records.size());
        world.records.emplace_back();
    }
    Record& record = world.records[slot];
    record = Record{};
    record.collider = &collider;
    record.transform = &collider.GetTransform();
    record.serial = ++world.nextSerial;
    record.owner = collider.Owner().Id();
    record.body = AttachedBody(collider);
    record.alwaysAwake = collider.IsMover() || !record.body.IsNull();
    collider.worldSlot_ = static_cast<std::int32_t>(slot);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!IsRegistered(collider)) {
        collider.worldSlot_ = -1;
        return;
    }
    WorldState& world = World();
    const auto slot = static_cast<std::uint32_t>(collider.worldSlot_);
    Record& record = world.records[slot];
    if (record.inGrid) {
        world.grid.Remove(slot, record.span);
    }
    // A null collider is what marks the record free, and Register writes all of it afresh, so
    // the rest of the record (several cache lines) is left as it is.
    record.collider = nullptr;
    record.inGrid = false;
    world.freeSlots.push_back(slot);
    collider.worldSlot_ = -1;
}

void PhysicsWorld::MarkShapeChanged(Collider& collider) {
    if (IsRegistered(collider)) {
        World().records[static_cast<std::size_t>(collider.worldSlot_)].shapeChanged = true;
    }
}

void PhysicsWorld::BodiesChanged() {
    World().bodiesChanged = true;
}

}  // namespace engine
