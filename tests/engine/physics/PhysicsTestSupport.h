/*
 * Builds small collision scenes and turns the physics events they raise into lines of text that a
 * test can compare. A test places objects with SphereAt or BoxAt, passes the ones it wants to
 * watch to Listen, then calls StepAndTakeLog to run a frame and collect what was raised. The
 * subscriptions all append to one log, which each take empties.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsStreams.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physicstest {

// An engine with one physics step per frame (fixed step 0.02 s, frames of 0.02 s) and a log of
// the physics events of the objects it listens to, as "<object> <event> <other object>".
class PhysicsTest : public testsupport::EngineTest {
  protected:
    // Makes one subscription per event kind. The object's name is copied into the callback here,
    // while the other object's name is read when the event arrives.
    void Listen(engine::SceneObject& object) {
        for (int e = 0; e < engine::kPhysicsEventCount; ++e) {
            const auto event = static_cast<engine::PhysicsEvent>(e);
            subscriptions_.push_back(
                engine::PhysicsEventsAsObservable(object, event)
                    .Subscribe([this, name = object.Name(), event](engine::Collider* other) {
                        log_.push_back(name + " " + std::string(engine::PhysicsEventName(event)) +
                                       " " + other->Owner().Name());
                    }));
        }
    }

    std::vector<std::string> StepAndTakeLog(float frame = 0.02f) {
        Frame(frame);
        // Hands the lines over and leaves the log empty, so the next take starts from nothing.
        return std::exchange(log_, {});
    }

    engine::SceneObject& SphereAt(const std::string& name, engine::Vector3 position, float radius,
                                  bool trigger = false) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return object;
    }

    engine::SceneObject& BoxAt(const std::string& name, engine::Vector3 position,
                               engine::Vector3 size, bool trigger = false) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }

    static void MoveTo(engine::SceneObject& object, engine::Vector3 position) {
        object.GetTransform().SetPosition(position);
    }

    // Declared before subscriptions_ and therefore destroyed after them, because their callbacks
    // write into it through this.
    std::vector<std::string> log_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace physicstest
