#pragma once

#include "engine/async/BoundTask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/Context.h"
#include "framework/pemble/CIPlayer.h"

namespace OrvFramework::Fw {

// The logo-animation template: when it is created (inside its scene's load, so before the
// player's first frame) it hands the logo player the master volume and its end callback, which
// asks the scene flow for the startup scene. Without an audio manager in the context it says so
// in one error line and plays the logo at full volume, so the start-up still moves on.
//
// File fields: "_ciPlayer" (the logo player of the scene).
class CorporateIdentityController final : public engine::Behaviour {
    ORV_COMPONENT(CorporateIdentityController)

  public:
    CorporateIdentityController() = default;

    void Fields(engine::FieldVisitor& v) override;

    // The end callback handed to the player; starts the load and returns.
    void OnCorporateIdentityEnd();

  protected:
    void OnCreate() override;

  private:
    engine::BoundTask<> Start();

    engine::Ref<Pemble::CorporateIdentity::CIPlayer> _ciPlayer;
    engine::Ref<Context> _context;
};

}  // namespace OrvFramework::Fw
