#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/async/BoundTask.h"
#include "engine/core/Component.h"

// The play scene's builder of the stage: when the scene starts it waits for the context, reads
// the stage number from the stage manager and makes one instance of that stage's template, as
// a root of the active scene. Stage numbers beyond the list start again at its first entry.
class GameManager : public engine::Behaviour {
    ORV_COMPONENT(GameManager)

  public:
    GameManager() = default;

    void Fields(engine::FieldVisitor& v) override;

    // Where a stage number falls among count templates: always in [0, count), negative numbers
    // included. count must be positive.
    static int StageIndex(int stageId, int count);

    // The name of the stage template this load of the play scene built; empty until then.
    const std::string& BuiltTemplateName() const { return builtTemplateName_; }

  protected:
    void OnFirstFrame() override;

  private:
    engine::BoundTask<> LoadStageAsync();

    std::vector<engine::TemplateRef> _stagePrefabs;
    std::string builtTemplateName_;
};
