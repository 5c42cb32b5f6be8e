#pragma once

#include <string_view>

#include "engine/assets/TemplateRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineContainer.h"

class TrashCollecter;
class TrashObject;

// Shows each picked-up piece riding along the character's belt: a copy of the piece's model
// on a belt rider, shifted sideways at random.
class BeltEffect final : public engine::Behaviour {
    ORV_COMPONENT(BeltEffect)

  public:
    static constexpr std::string_view kPickupLogText = "Belt effect: a piece goes on the belt";

    BeltEffect() = default;

    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::SplineContainer> _SplineContainer;
    engine::TemplateRef _splineAnimatePrefab;
    engine::Ref<TrashCollecter> _TrashCollecter;

  protected:
    void OnFirstFrame() override;

  private:
    void HandleGetTrash(TrashObject* piece);
    engine::Task<> EmitBeltEffect(TrashObject& piece);
    // The model copy under the rider, at its local placement under the piece, scale 1, moved
    // sideways along the belt's own X axis.
    void DressRider(engine::SceneObject& rider, const TrashObject& piece) const;

    float xRandomRange = 1.0f;
};
