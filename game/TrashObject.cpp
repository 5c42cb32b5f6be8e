/*
 * Keeps one program-wide list of enabled litter pieces and gives each model a random rotation.
 * Pieces join in OnEnable and leave in OnDisable, so a disabled piece is neither visited nor
 * counted.
 */
#include "game/TrashObject.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void TrashObject::Fields(engine::FieldVisitor& v) {
    v("_viewObject", _viewObject);
}

engine::StableList<TrashObject>& TrashObject::LivePieces() {
    // Built on first use, so it exists whichever piece is enabled first.
    static engine::StableList<TrashObject> pieces;
    return pieces;
}

void TrashObject::OnEnable() {
    LivePieces().Add(*this, liveSlot_);
}

void TrashObject::OnDisable() {
    LivePieces().Remove(liveSlot_);
}

void TrashObject::OnFirstFrame() {
    engine::Transform* view = _viewObject.Get();
    if (view == nullptr) {
        engine::Log::Error("TrashObject: _viewObject is not set", Owner().Name());
        return;
    }
    view->SetRotation(engine::Random::Rotation());
}
