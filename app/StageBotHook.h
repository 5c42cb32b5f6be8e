#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/SettingsVisit.h"

namespace app {

// Puts the stage bot on the player of each play scene once that scene is the active one, so a
// run with --bot plays every stage of the run, the reloaded ones included. Called between
// frames; it looks at the active scene and does nothing more once that scene has its bot.
// Before the first bot goes on, the settings visit runs once on the first play scene.
class StageBotHook {
  public:
    void AfterFrame();
    // Stages cleared in this run so far.
    int StagesCleared() const;

  private:
    // True once the settings visit has ended (or could not run); starts it on a play scene.
    bool SettingsVisited(engine::Scene& scene);

    enum class VisitState { NotStarted, Running, Ended };

    engine::Ref<SettingsVisit> visit_;
    VisitState visitState_ = VisitState::NotStarted;
    // The scene whose player was given the bot; a reload makes a new scene.
    engine::Ref<engine::Scene> served_;
};

}  // namespace app
