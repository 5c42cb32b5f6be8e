#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
class Collider;
}

class TrashObject;

// Picks up the litter its object's trigger touches, up to a carrying limit, and counts it.
class TrashCollecter final : public engine::Behaviour {
    ORV_COMPONENT(TrashCollecter)

  public:
    // The physics layer of litter pieces, looked up at every entry.
    static constexpr std::string_view kTrashLayerName = "Trash";
    // Followed by the piece's name.
    static constexpr std::string_view kPickupLogText = "Picked up trash: ";

    TrashCollecter() = default;

    // The carried count: the current value at once on subscription, then every change.
    engine::ReadOnlyReactiveProperty<int> onCollectCountChanged() const {
        return _collectCount.AsReadOnly();
    }
    // One event per picked piece, sent before the piece is destroyed (it goes at the end of
    // the frame, so it is still readable inside the event). Null for a piece that has no
    // TrashObject.
    engine::Observable<TrashObject*> OnGetTrash() const { return _onGetTrash.AsObservable(); }
    int collectCount() const { return _collectCount.Value(); }
    int limitValue() const { return _limitValue; }

    // Empties up to `amount` pieces; false (and no change) when nothing is carried.
    bool SubTrash(int amount);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    static bool IsTrash(const engine::Collider* other);
    void CollectTrash(engine::Collider& other);

    engine::ReactiveProperty<int> _collectCount{0};
    int _limitValue = 100;
    engine::Subject<TrashObject*> _onGetTrash;
};
