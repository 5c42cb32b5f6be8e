#pragma once

#include "engine/async/BoundTask.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace OrvFramework::Fw {

// Carries the start-up on from the published context to the first content scene. When it is
// first created it waits for the context, raises _onInitialize, waits (checking once per
// frame) until the mediation manager's start-up gate is open, then loads the splash scene, or
// the startup scene when no splash scene is set. Nothing is loaded when both are blank.
//
// Destroyed while it waits for the gate, it ends quietly. A context without a MediationManager
// or without a SceneManager gets one error line naming the missing manager, and no scene.
//
// File fields: "_onInitialize" (an event list).
class GameSystemScene final : public engine::Behaviour {
    ORV_COMPONENT(GameSystemScene)

  public:
    GameSystemScene() = default;

    engine::EventList& OnInitialize() { return _onInitialize; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::BoundTask<> Start();

    engine::EventList _onInitialize;
};

}  // namespace OrvFramework::Fw
