#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

enum class ContactKind : std::uint8_t { Trigger, Collision };

// Two colliders found overlapping by the latest step.
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    ContactKind kind = ContactKind::Collision;
};

// Tracks the live colliders (enabled, on objects active in a loaded scene) and, once per
// physics step, finds the overlapping pairs and sends their events (PhysicsStreams.h) to both
// colliders' objects, synchronously, inside the step.
//
// Which pairs count:
//   - colliders of different objects that are not attached to the same live Rigidbody;
//   - a trigger pair when either is a trigger, a collision pair when neither is;
//   - solids that only touch overlap.
// Movers and resting colliders: a collider whose world shape changed since the last step (it,
// or a parent, moved, turned or scaled, or a shape value was set) is awake, and stays awake
// for kSleepSteps steps after its last change; character controllers and colliders attached
// to a live Rigidbody are always awake. Its pose is taken afresh only when its transform's
// change count has moved on, so a resting collider costs one comparison per step. A new
// collider starts at rest where the first step after its arrival finds it (appearing is not
// moving). Resting colliders sit in a static uniform
// grid. Each step tests every awake collider against the grid and against the other awake
// colliders, so a step costs what the movers touch. Two resting colliders are not tested against
// each other: while neither moves, their pair keeps the state it had (a pair found overlapping
// keeps sending stays), and two colliders that both rest from the moment they appear never
// report each other. Put a Rigidbody on an object that must notice what appears on it while
// it stands still.
//
// Colliders leave the world when they stop being live: deactivated or disabled at once,
// destroyed when the destruction takes effect (so until the end of that frame they still
// report). They send no exit, and their partners get no exit for them either. A collider
// that comes back is a new collider: it gets a fresh enter. Which body a collider belongs to
// is looked up when it arrives and whenever a Rigidbody comes or goes, not on re-parenting.
//
// Events of one step go out after all pairs are found, ordered by pair (the older collider
// first), one pair at a time: the object of the older collider first, then the other's. A
// listener may move, add, disable or destroy anything; a pair whose collider left the world
// meanwhile sends nothing more. The step allocates nothing once its lists have grown.
class PhysicsWorld {
  public:
    static constexpr int kSleepSteps = 10;

    // One physics step; the frame loop calls it after the components' physics-step hooks.
    static void Step();
    // Forgets every collider, pair and stream; part of ResetEngineState.
    static void Reset();

    // Edge of the static grid's cells in metres (2 by default); about the size of the larger
    // resting colliders works best. Re-sorts the resting colliders.
    static void SetCellSize(float metres);
    static float CellSize();

    // What the latest step found.
    static void CopyContacts(std::vector<ContactPair>& out);
    static std::size_t ContactCount();
    static std::size_t ColliderCount();
    static std::size_t AwakeCount();
    static bool IsAwake(const Collider& collider);
    static bool IsRegistered(const Collider& collider);

  private:
    friend class Collider;
    friend class Rigidbody;

    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void MarkShapeChanged(Collider& collider);
    static void BodiesChanged();
};

}  // namespace engine
