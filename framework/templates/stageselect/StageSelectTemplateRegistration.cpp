/*
 * Registers the stage-select screen's three component types, then the presenter methods that scene
 * events call by name: one to fill each page and one to slide to the list.
 */
#include "framework/templates/stageselect/StageSelectTemplateRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/templates/stageselect/SampleStageSelectPresenter.h"
#include "framework/templates/stageselect/StageGroup.h"
#include "framework/templates/stageselect/StageIcon.h"

namespace OrvFramework::Fw {

void RegisterStageSelectTemplateComponents() {
    using engine::Operations;
    engine::ComponentRegistry::Register<SampleStageSelectPresenter>();
    engine::ComponentRegistry::Register<StageGroup>();
    engine::ComponentRegistry::Register<StageIcon>();
    // Both fill methods take the view being shown, so they are registered with that parameter
    // type.
    Operations::Register<SampleStageSelectPresenter, engine::Ref<ItemDisplayView>>(
        "StartStageGroups", &SampleStageSelectPresenter::StartStageGroups);
    Operations::Register<SampleStageSelectPresenter, engine::Ref<ItemDisplayView>>(
        "StartStageList", &SampleStageSelectPresenter::StartStageList);
    // Takes no argument. The group's button does not need this name, as StartStageGroups gives it
    // a listener that calls the method directly.
    Operations::Register<SampleStageSelectPresenter>("OpenStageList",
                                                     &SampleStageSelectPresenter::OpenStageList);
}

}  // namespace OrvFramework::Fw
