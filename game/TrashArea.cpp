/*
 * Plays a two-part effect for a drop-off. EmitThrowEffect describes a ride and hands it to
 * RideSpline; the ride's afterStep callback leads to EmitCrashEffect, which leaves the effect's
 * lifetime to SpawnTimedEffect. Neither call waits for its effect to end.
 */
#include "game/TrashArea.h"

#include "engine/core/Fields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/SplineRide.h"
#include "game/TimedEffect.h"

void TrashArea::Fields(engine::FieldVisitor& v) {
    v("_effectSpawnRoot", _effectSpawnRoot);
    v("_effectPrefab", _effectPrefab);
    v("_splineContainer", _splineContainer);
    v("_throwEffectPrefab", _throwEffectPrefab);
    v("_throwEffectRoot", _throwEffectRoot);
}

void TrashArea::OnFirstFrame() {
    // Reported once here; the effects themselves then skip what is missing without a word.
    const std::string& name = Owner().Name();
    if (_effectSpawnRoot.Get() == nullptr) {
        engine::Log::Error("TrashArea: _effectSpawnRoot is not set", name);
    }
    // IsSet tells only whether a template was assigned, so one that is assigned but cannot be
    // found passes this check.
    if (!_effectPrefab.IsSet()) {
        engine::Log::Error("TrashArea: _effectPrefab is not set", name);
    }
    if (_splineContainer.Get() == nullptr) {
        engine::Log::Error("TrashArea: _splineContainer is not set", name);
    }
    if (!_throwEffectPrefab.IsSet()) {
        engine::Log::Error("TrashArea: _throwEffectPrefab is not set", name);
    }
    if (_throwEffectRoot.Get() == nullptr) {
        engine::Log::Error("TrashArea: _throwEffectRoot is not set", name);
    }
}

void TrashArea::EmitThrowEffect() {
    SplineRide ride;
    ride.riderTemplate = _throwEffectPrefab;
    ride.parent = _throwEffectRoot;
    ride.spline = _splineContainer;
    // The area may be destroyed while the rider is still under way, so the callback holds a Ref
    // and asks it again on arrival; if the area is gone, no crash effect follows.
    ride.afterStep = [self = engine::Ref<TrashArea>(this)] {
        if (TrashArea* area = self.Get()) {
            area->EmitCrashEffect();
        }
    };
    RideSpline(std::move(ride)).Forget("TrashArea.EmitThrowEffect");
}

void TrashArea::EmitCrashEffect() {
    // SpawnTimedEffect takes the parent by reference, so a missing root has to be caught here.
    if (engine::Transform* root = _effectSpawnRoot.Get()) {
        SpawnTimedEffect(this, _effectPrefab, *root, kCrashEffectSeconds,
                         "TrashArea.DestroyCrashEffect");
    }
}
