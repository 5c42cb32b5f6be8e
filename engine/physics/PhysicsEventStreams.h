#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsStreams.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine {

// The physics world's side of PhysicsStreams.h: the streams of the objects someone listens to,
// by object. Kept beside the objects rather than on them, so objects nobody listens to (litter)
// carry nothing, and files and clones never see it.
class PhysicsEventStreams {
  public:
    using Core = detail::SubjectCore<Collider*>;

    static Observable<Collider*> Get(SceneObject& object, PhysicsEvent event);

    // Sends `other` to the object's listeners while keepGoing() holds (checked before each of
    // them). Nothing happens when nobody asked for the stream.
    template <class KeepGoing>
    static void Send(ObjectId object, PhysicsEvent event, Collider* other, KeepGoing&& keepGoing) {
        auto& table = Table();
        const auto found = table.find(object.index);
        if (found == table.end() || !(found->second.object == object)) {
            return;
        }
        const std::shared_ptr<Core>& stream = found->second.streams[static_cast<int>(event)];
        if (stream && stream->HasObservers()) {
            const std::shared_ptr<Core> keep = stream;  // a listener may replace the entry
            keep->SendWhile(other, keepGoing);
        }
    }

    // Ends the streams of destroyed objects; the world calls it once per step.
    static void DropDestroyed();
    static void Reset();
    static std::size_t ObjectCount() { return Table().size(); }

  private:
    struct Entry {
        ObjectId object;
        std::array<std::shared_ptr<Core>, kPhysicsEventCount> streams;
    };
    static void Close(Entry& entry);
    static std::unordered_map<std::uint32_t, Entry>& Table();
};

}  // namespace engine
