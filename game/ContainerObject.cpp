/*
 * Shows one part of the container model to match the carried count. The first frame sorts the
 * tiers and subscribes to count changes; each change then picks a tier afresh in UpdateTiers,
 * which relies on that sorting.
 */
#include "game/ContainerObject.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/TrashCollecter.h"

void ContainerObject::Tier::Fields(engine::FieldVisitor& v) {
    v("gameObject", gameObject);
    v("count", count);
}

void ContainerObject::Fields(engine::FieldVisitor& v) {
    v("_tiers", _tiers);
    v("_trashCollecter", _trashCollecter);
}

void ContainerObject::OnFirstFrame() {
    // Not stable: of tiers with equal thresholds any one may come first.
    std::sort(_tiers.begin(), _tiers.end(),
              [](const Tier& a, const Tier& b) { return a.count > b.count; });
    TrashCollecter* collecter = _trashCollecter.Get();
    if (collecter == nullptr) {
        engine::Log::Error("ContainerObject: _trashCollecter is not set", Owner().Name());
        return;
    }
    collecter->onCollectCountChanged()
        .Subscribe([this](int count) { UpdateTiers(count); })
        .AddTo(*this);
}

void ContainerObject::UpdateTiers(int count) {
    for (const Tier& tier : _tiers) {
        if (engine::SceneObject* shown = tier.gameObject.Get()) {
            shown->SetActive(false);
        }
    }
    for (const Tier& tier : _tiers) {
        // The highest thresholds come first, so the first match is the greatest one reached: with
        // 10, 5 and 1, a count of 7 passes over 10 and shows 5. A count below every threshold
        // shows none.
        if (tier.count <= count) {
            if (engine::SceneObject* shown = tier.gameObject.Get()) {
                shown->SetActive(true);
            }
            // Ends the search even if the matching tier has no object; no lower tier takes its
            // place.
            return;
        }
    }
}
