/*
 * Collects tagged box colliders as references and tests points against each box's bounds as they
 * stand at the call.
 */
#include "game/SpawnIgnoreList.h"

#include "engine/core/SceneObject.h"

void SpawnIgnoreList::CollectIgnoreBoxes() {
    // Nothing is cleared first, so a second call lists the same boxes again.
    for (engine::SceneObject* tagged : engine::SceneObject::FindObjectsWithTag(IgnoreTag)) {
        if (auto* box = tagged->GetComponent<engine::BoxCollider>()) {
            boxColliders.emplace_back(box);
        }
    }
}

bool SpawnIgnoreList::Contains(engine::Vector3 point) const {
    for (const auto& entry : boxColliders) {
        const engine::BoxCollider* box = entry.Get();
        if (box != nullptr && box->Bounds().Contains(point)) {
            return true;
        }
    }
    return false;
}
