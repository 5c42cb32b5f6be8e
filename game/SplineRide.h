#pragma once

#include <functional>
#include <optional>

#include "engine/assets/TemplateRef.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/splines/SplineContainer.h"

// One small object sent once along a spline and then removed: the belt, throw and money
// riders. The ride owns its rider; nothing else keeps a reference to it.
struct SplineRide {
    // Its root carries the SplineAnimate (one pass, no loop).
    engine::TemplateRef riderTemplate;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::SplineContainer> spline;
    // Game time to wait before the rider is made; none: made at once, inside the call.
    std::optional<float> waitBefore;
    // Called on the new rider before it plays.
    std::function<void(engine::SceneObject& rider)> dressing;
    // Called once the pass has ended, just before the rider is destroyed; not called when the
    // rider was destroyed from outside.
    std::function<void()> afterStep;
};

// Rides once: (wait), make the rider under the parent keeping its template's local placement,
// give it the spline, dress it, play, and from the next frame on check once per frame until
// its pass is over; then the after-step and the rider's destruction. Ends quietly, touching
// nothing, when the rider or (before it is made) the parent has been destroyed. The callbacks
// hold Refs to whatever they touch.
engine::Task<> RideSpline(SplineRide ride);
