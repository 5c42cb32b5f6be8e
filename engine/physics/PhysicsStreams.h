#pragma once

#include <cstdint>
#include <string_view>

#include "engine/rx/Observable.h"

namespace engine {

class Collider;
class Component;
class SceneObject;

// What the physics world reports to a collider's object, once per pair and physics step.
// A pair is a trigger pair when either collider is a trigger, a collision pair otherwise.
//   enter: the first step the two overlap;
//   stay:  each later step they still overlap;
//   exit:  the first step they no longer overlap, while both are still live.
enum class PhysicsEvent : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};
inline constexpr int kPhysicsEventCount = 6;
// "TriggerEnter", "TriggerStay", ... as spelled above.
std::string_view PhysicsEventName(PhysicsEvent event);

// The streams of an object's overlaps. Each value is the other collider of the pair. It is
// sent synchronously inside the physics step and is valid during the callback only: to keep
// it longer, hold a Ref<Collider> (or a Ref to its object) and check it before use.
//
// A listener that throws loses that one event for the listeners after it on the same stream;
// the error is logged with the object's name and the step goes on.
//
// Only the object that carries a collider hears about it; its parents do not. An object with
// several colliders hears once per pair. The streams may
// be taken before the object has any collider. They end without a completion when the object
// is destroyed; subscriptions end with their owner as usual (AddTo).
Observable<Collider*> PhysicsEventsAsObservable(SceneObject& object, PhysicsEvent event);

Observable<Collider*> OnTriggerEnterAsObservable(SceneObject& object);
Observable<Collider*> OnTriggerStayAsObservable(SceneObject& object);
Observable<Collider*> OnTriggerExitAsObservable(SceneObject& object);
Observable<Collider*> OnCollisionEnterAsObservable(SceneObject& object);
Observable<Collider*> OnCollisionStayAsObservable(SceneObject& object);
Observable<Collider*> OnCollisionExitAsObservable(SceneObject& object);

// The same streams of a component's object.
Observable<Collider*> OnTriggerEnterAsObservable(Component& component);
Observable<Collider*> OnTriggerStayAsObservable(Component& component);
Observable<Collider*> OnTriggerExitAsObservable(Component& component);
Observable<Collider*> OnCollisionEnterAsObservable(Component& component);
Observable<Collider*> OnCollisionStayAsObservable(Component& component);
Observable<Collider*> OnCollisionExitAsObservable(Component& component);

}  // namespace engine
