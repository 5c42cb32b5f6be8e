#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TrashCollecter;

// Shows how full the character's container is: of its fill levels, only the one with the
// greatest threshold the carried count reaches is active.
class ContainerObject final : public engine::Behaviour {
    ORV_COMPONENT(ContainerObject)

  public:
    // One fill level: a part of the container model and the count from which it shows.
    struct Tier {
        engine::Ref<engine::SceneObject> gameObject;
        int count = 0;

        void Fields(engine::FieldVisitor& v);
    };

    ContainerObject() = default;

    // The tiers, highest threshold first once the component has started.
    const std::vector<Tier>& tiers() const { return _tiers; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    void UpdateTiers(int count);

    std::vector<Tier> _tiers;
    engine::Ref<TrashCollecter> _trashCollecter;
};
