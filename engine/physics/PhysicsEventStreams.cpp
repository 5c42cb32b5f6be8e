/*
 * Hands out one shared stream per object and physics event, kept in a single table keyed by the
 * object's slot index. Get creates streams on demand, and the free functions all lead to it.
 * DropDestroyed ends the streams of objects that no longer exist, and Reset ends them all. Closing
 * a stream can run listener code that comes back into the table, so both take an entry out before
 * closing it.
 */
#include "engine/physics/PhysicsEventStreams.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::unordered_map<std::uint32_t, PhysicsEventStreams::Entry>& PhysicsEventStreams::Table() {
    // Built on first use, so the table is ready whichever caller comes first.
    static std::unordered_map<std::uint32_t, Entry> table;
    return table;
}

void PhysicsEventStreams::Close(Entry& entry) {
    for (auto& stream : entry.streams) {
        // Streams nobody asked for are null; resetting the others makes a later Get start a new
        // one.
        if (stream) {
            stream->Close();
            stream.reset();
        }
    }
}

Observable<Collider*> PhysicsEventStreams::Get(SceneObject& object, PhysicsEvent event) {
    // The index alone is the key and can be reused, so the full id stored in the entry tells
    // whether it still belongs to this object. A newly added entry goes through the same check.
    Entry& entry = Table()[object.Id().index];
    if (!(entry.object == object.Id())) {
        // The slot's previous object is gone; its streams end here.
        Close(entry);
        entry.object = object.Id();
    }
    std::shared_ptr<Core>& stream = entry.streams[static_cast<int>(event)];
    // Later callers for the same object and event share this core.
    if (!stream) {
        stream = std::make_shared<Core>();
    }
    return Observable<Collider*>(stream);
}

void PhysicsEventStreams::DropDestroyed() {
    auto& table = Table();
    // Collected first: closing a stream releases its listeners, whose destructors may take
    // streams and so change the table.
    static std::vector<std::uint32_t> gone;
    gone.clear();
    for (const auto& [slot, entry] : table) {
        if (Object::Find(entry.object) == nullptr) {
            gone.push_back(slot);
        }
    }
    for (const std::uint32_t slot : gone) {
        const auto found = table.find(slot);
        // Closing an earlier entry may have changed this one: its slot may be erased, or taken
        // over by a live object through Get. If slots 3 and 5 were collected and a listener
        // released by 3 takes a stream for a new object in 5, slot 5 must stay.
        if (found == table.end() || Object::Find(found->second.object) != nullptr) {
            continue;
        }
        // Moved to a local and erased first, so code run by Close finds the table without this
        // entry and cannot invalidate what is being closed.
        Entry ended = std::move(found->second);
        table.erase(found);
        Close(ended);
    }
}

void PhysicsEventStreams::Reset() {
    auto& table = Table();
    // Starts from begin() on every pass, since Close may add entries or rehash and an iterator
    // kept across it could be invalid. Entries added meanwhile are closed too.
    while (!table.empty()) {
        Entry ended = std::move(table.begin()->second);
        table.erase(table.begin());
        Close(ended);
    }
}

std::string_view PhysicsEventName(PhysicsEvent event) {
    switch (event) {
        case PhysicsEvent::TriggerEnter:
            return "TriggerEnter";
        case PhysicsEvent::TriggerStay:
            return "TriggerStay";
        case PhysicsEvent::TriggerExit:
            return "TriggerExit";
        case PhysicsEvent::CollisionEnter:
            return "CollisionEnter";
        case PhysicsEvent::CollisionStay:
            return "CollisionStay";
        case PhysicsEvent::CollisionExit:
            return "CollisionExit";
    }
    // Reached only by a value outside the named events.
    return "PhysicsEvent";
}

Observable<Collider*> PhysicsEventsAsObservable(SceneObject& object, PhysicsEvent event) {
    return PhysicsEventStreams::Get(object, event);
}

Observable<Collider*> OnTriggerEnterAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::TriggerEnter);
}
Observable<Collider*> OnTriggerStayAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::TriggerStay);
}
Observable<Collider*> OnTriggerExitAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::TriggerExit);
}
Observable<Collider*> OnCollisionEnterAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::CollisionEnter);
}
Observable<Collider*> OnCollisionStayAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::CollisionStay);
}
Observable<Collider*> OnCollisionExitAsObservable(SceneObject& object) {
    return PhysicsEventStreams::Get(object, PhysicsEvent::CollisionExit);
}

// The component overloads use the owner's streams, so components on one object share them.
Observable<Collider*> OnTriggerEnterAsObservable(Component& component) {
    return OnTriggerEnterAsObservable(component.Owner());
}
Observable<Collider*> OnTriggerStayAsObservable(Component& component) {
    return OnTriggerStayAsObservable(component.Owner());
}
Observable<Collider*> OnTriggerExitAsObservable(Component& component) {
    return OnTriggerExitAsObservable(component.Owner());
}
Observable<Collider*> OnCollisionEnterAsObservable(Component& component) {
    return OnCollisionEnterAsObservable(component.Owner());
}
Observable<Collider*> OnCollisionStayAsObservable(Component& component) {
    return OnCollisionStayAsObservable(component.Owner());
}
Observable<Collider*> OnCollisionExitAsObservable(Component& component) {
    return OnCollisionExitAsObservable(component.Owner());
}

}  // namespace engine
