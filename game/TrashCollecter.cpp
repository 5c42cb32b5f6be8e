#include "game/TrashCollecter.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsStreams.h"
#include "game/TrashObject.h"

bool TrashCollecter::SubTrash(int amount) {
    const int count = _collectCount.Value();
    if (count <= 0) {
        return false;
    }
    _collectCount.SetValue(std::max(0, count - amount));
    return true;
}

void TrashCollecter::Fields(engine::FieldVisitor& v) {
    v("_limitValue", _limitValue);
}

void TrashCollecter::OnFirstFrame() {
    engine::OnTriggerEnterAsObservable(Owner())
        .Where([](engine::Collider* other) { return IsTrash(other); })
        .Subscribe([this](engine::Collider* other) { CollectTrash(*other); })
        .AddTo(*this);
}

bool TrashCollecter::IsTrash(const engine::Collider* other) {
    // Looked up each time: the project's layer names may be set after the collector starts.
    return other != nullptr &&
           other->Owner().Layer() == engine::Layers::NameToLayer(kTrashLayerName);
}

void TrashCollecter::CollectTrash(engine::Collider& other) {
    if (collectCount() >= _limitValue) {
        return;
    }
    engine::SceneObject& piece = other.Owner();
    // A piece with two colliders enters twice in one step; it is one piece, already taken.
    if (piece.IsDestroying()) {
        return;
    }
    engine::Log::Plain(std::string(kPickupLogText) + piece.Name(), Owner().Name());
    _onGetTrash.OnNext(piece.GetComponent<TrashObject>());
    engine::Destroy(&piece);
    _collectCount.SetValue(_collectCount.Value() + 1);
}
