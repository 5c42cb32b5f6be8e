#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace app {

// Puts the stage bot on the player of each play scene once that scene is the active one, so a
// run with --bot plays every stage of the run, the reloaded ones included. Called between
// frames; it looks at the active scene and does nothing more once that scene has its bot.
class StageBotHook {
  public:
    void AfterFrame();
    // Stages cleared in this run so far.
    int StagesCleared() const;

  private:
    // The scene whose player was given the bot; a reload makes a new scene.
    engine::Ref<engine::Scene> served_;
};

}  // namespace app
