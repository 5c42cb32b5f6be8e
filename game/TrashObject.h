#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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

  protected:
    // Every piece lies at its own random turn; the piece's own transform stays as placed.
    void OnFirstFrame() override;

  private:
    engine::Ref<engine::Transform> _viewObject;
};
