#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StableList.h"
#include "engine/core/Transform.h"

// Marks a litter piece and names its visible model, which the belt copies when the piece is
// picked up.
class TrashObject final : public engine::Behaviour {
    ORV_COMPONENT(TrashObject)

  public:
    TrashObject() = default;

    // The visible model, a child of the piece; null when unset.
    engine::Transform* viewObject() const { return _viewObject.Get(); }

    void Fields(engine::FieldVisitor& v) override;

    // Visits every live piece (of every loaded scene) in the order they became live.
    template <class Visit>
    static void ForEachLive(Visit&& visit) {
        LivePieces().ForEach(visit);
    }
    static std::size_t LiveCount() { return LivePieces().Count(); }

  protected:
    void OnEnable() override;
    // Every piece lies at its own random turn; the piece's own transform stays as placed.
    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    // Kept by the pieces themselves, so that what looks for litter need not search the scenes.
    static engine::StableList<TrashObject>& LivePieces();

    engine::Ref<engine::Transform> _viewObject;
    std::size_t liveSlot_ = 0;
};
