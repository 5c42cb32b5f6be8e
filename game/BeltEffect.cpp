/*
 * Sends a rider along the belt's spline for each piece the collecter reports, carrying a copy of
 * the piece's model. A pickup goes from HandleGetTrash to EmitBeltEffect, which describes the ride
 * and hands it to RideSpline; the ride's dressing callback then calls DressRider to put the model
 * on the new rider. No ride is recorded here, so one pickup does not wait for another's ride.
 */
#include "game/BeltEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/SplineRide.h"
#include "game/TrashCollecter.h"
#include "game/TrashObject.h"

void BeltEffect::Fields(engine::FieldVisitor& v) {
    v("_SplineContainer", _SplineContainer);
    v("_splineAnimatePrefab", _splineAnimatePrefab);
    v("_TrashCollecter", _TrashCollecter);
    v("xRandomRange", xRandomRange);
}

void BeltEffect::OnFirstFrame() {
    if (!_splineAnimatePrefab.IsSet()) {
        // Reported without stopping: the subscription below is still made, and pickups are still
        // logged.
        engine::Log::Error("BeltEffect: _splineAnimatePrefab is not set", Owner().Name());
    }
    TrashCollecter* collecter = _TrashCollecter.Get();
    if (collecter == nullptr) {
        engine::Log::Error("BeltEffect: _TrashCollecter is not set", Owner().Name());
        return;
    }
    collecter->OnGetTrash()
        .Subscribe([this](TrashObject* piece) { HandleGetTrash(piece); })
        .AddTo(*this);
}

void BeltEffect::HandleGetTrash(TrashObject* piece) {
    // Logged before the null check, so a pickup without a piece shows in the log too.
    engine::Log::Plain(kPickupLogText, Owner().Name());
    if (piece == nullptr) {
        return;
    }
    EmitBeltEffect(*piece).Forget("BeltEffect.EmitBeltEffect");
}

// Not a coroutine: the body runs at the call and returns RideSpline's task, so no suspended frame
// holds on to the `piece` reference.
engine::Task<> BeltEffect::EmitBeltEffect(TrashObject& piece) {
    SplineRide ride;
    ride.riderTemplate = _splineAnimatePrefab;
    ride.parent = engine::Ref<engine::Transform>(GetTransform());
    ride.spline = _SplineContainer;
    // The dressing runs inside this call, while the piece still exists.
    ride.dressing = [self = engine::Ref<BeltEffect>(this),
                     pieceRef = engine::Ref<TrashObject>(piece)](engine::SceneObject& rider) {
        // Both are looked up again through their Refs; if either is gone, the rider stays bare.
        const BeltEffect* belt = self.Get();
        const TrashObject* live = pieceRef.Get();
        if (belt != nullptr && live != nullptr) {
            belt->DressRider(rider, *live);
        }
    };
    return RideSpline(std::move(ride));
}

void BeltEffect::DressRider(engine::SceneObject& rider, const TrashObject& piece) const {
    const engine::Transform* view = piece.viewObject();
    if (view == nullptr) {
        return;  // reported by the piece when it started
    }
    // False keeps the model's local placement, now relative to the rider, instead of its place in
    // the world.
    engine::SceneObject* model = engine::Instantiate(view->Owner(), rider.GetTransform(), false);
    if (model == nullptr) {
        return;
    }
    engine::Transform& placement = model->GetTransform();
    // Replaces whatever scale the model had under the piece; the rider's own scale still applies.
    placement.SetLocalScale(engine::Vector3(1.0f));
    // With the default range of 1 the shift lies between -1 and 1, and a range of 0 keeps each
    // model on the rider's line.
    const float offset = engine::Random::Range(-xRandomRange, xRandomRange);
    // The belt's X axis in world space, unscaled: the belt's scale does not widen the spread.
    const engine::Vector3 sideways = GetTransform().Right();
    placement.SetPosition(placement.Position() + sideways * offset);
}
