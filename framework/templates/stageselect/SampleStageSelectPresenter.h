#pragma once

#include <string_view>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/ItemDisplayView.h"
#include "framework/fw/TabViewController.h"
#include "framework/qel/AddressablesCache.h"

// The sample stage-select screen over two pages: page 0 holds one stage group with its
// progress, whose button slides to page 1, the list of kStageCount numbered stage icons in rows
// of kIconsPerRow. Any tab change brings the group page back at once. Each page is filled the
// first time it is shown; the presenter keeps nothing of what it makes.
//
// The list's last row gets kFillerCount empty fillers of the icon's size, so that it is as wide
// as a full row.
//
// File fields: "_tabViewController", "_stageGroupPrefab" (a template whose root has a
// StageGroup), "_stageIconPrefab" (one whose root has a StageIcon; its rectangle sizes the
// fillers). Wire the pages' start-display events to "StartStageGroups" and "StartStageList".
class SampleStageSelectPresenter final : public engine::Behaviour {
    ORV_COMPONENT(SampleStageSelectPresenter)

  public:
    static constexpr std::string_view kRowName = "StageRow";
    static constexpr std::string_view kFillerName = "StageFiller";
    static constexpr std::string_view kGroupCaption = "World 1";
    static constexpr int kIconsPerRow = 4;
    static constexpr int kStageCount = 30;
    static constexpr int kFillerCount = 2;
    static constexpr int kGroupMax = 10;
    static constexpr int kGroupValue = 4;
    static constexpr int kGroupPage = 0;
    static constexpr int kListPage = 1;

    SampleStageSelectPresenter() = default;

    void StartStageGroups(engine::Ref<OrvFramework::Fw::ItemDisplayView> view);
    void StartStageList(engine::Ref<OrvFramework::Fw::ItemDisplayView> view);
    // Slides to the stage list.
    void OpenStageList();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    void SelectView(int index, bool immediate) const;

    OrvFramework::Qel::AddressablesCache _addressablesCache;
    engine::Ref<OrvFramework::Fw::TabViewController> _tabViewController;
    engine::TemplateRef _stageGroupPrefab;
    engine::TemplateRef _stageIconPrefab;
};
