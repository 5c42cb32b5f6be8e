#pragma once

#include "engine/core/Component.h"

namespace OrvFramework::Fw {

// Keeps its object only while the object's scene is the active scene (compared by name): at
// the first physics step that finds another scene active it switches the object off, and with
// _destroy it destroys the object as well. Nothing switches the object on again.
//
// File fields: "_destroy" (bool, default false).
class AutoInactive final : public engine::Behaviour {
    ORV_COMPONENT(AutoInactive)

  public:
    AutoInactive() = default;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnPhysicsStep() override;

  private:
    bool _destroy = false;
};

}  // namespace OrvFramework::Fw
