/*
 * Fills two pages and moves between them: one stage group on the first, the numbered stage icons
 * on the second. Each page's start-display event calls its own fill method. The group's button,
 * wired while the first page is filled, slides to the list, and a tab change jumps back to the
 * group. Both moves go through SelectView, which does nothing once the controller is gone.
 */
#include "framework/templates/stageselect/SampleStageSelectPresenter.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/templates/GeneratedRows.h"
#include "framework/templates/stageselect/StageGroup.h"
#include "framework/templates/stageselect/StageIcon.h"

using OrvFramework::Fw::ItemDisplayView;
using OrvFramework::Fw::TabViewController;

namespace {

// The size of the template root's rectangle, or none when it has none.
engine::Vector2 RootSizeOf(const engine::TemplateRef& prefab) {
    // The size is read from the template itself, so no icon has to be made first. An unset
    // reference, a template that does not load and a root without a RectTransform all give 0 by 0.
    const engine::SceneObject* root =
        prefab.IsSet() ? engine::AssetDatabase::LoadTemplateObject(prefab.Guid()) : nullptr;
    const engine::RectTransform* rect =
        root != nullptr ? root->GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->Size() : engine::Vector2(0.0f, 0.0f);
}

}  // namespace

void SampleStageSelectPresenter::Fields(engine::FieldVisitor& v) {
    v("_tabViewController", _tabViewController);
    v("_stageGroupPrefab", _stageGroupPrefab);
    v("_stageIconPrefab", _stageIconPrefab);
}

void SampleStageSelectPresenter::OnFirstFrame() {
    TabViewController* controller = _tabViewController.Get();
    if (controller == nullptr) {
        engine::Log::Error("SampleStageSelectPresenter: _tabViewController is not set",
                           Owner().Name());
        return;
    }
    // The change's own index is not used: whichever tab was chosen, the view goes to page 0
    // without a slide.
    controller->OnTabChanged()
        .Subscribe([this](const TabViewController::TabChange&) { SelectView(kGroupPage, true); })
        .AddTo(*this);
}

void SampleStageSelectPresenter::SelectView(int index, bool immediate) const {
    if (TabViewController* controller = _tabViewController.Get()) {
        controller->SelectView(index, immediate);
    }
}

void SampleStageSelectPresenter::OpenStageList() {
    SelectView(kListPage, false);
}

void SampleStageSelectPresenter::StartStageGroups(engine::Ref<ItemDisplayView> view) {
    engine::SceneObject* content = SceneTemplateRows::ContentToFill(
        view, "SampleStageSelectPresenter.StartStageGroups", Owner().Name());
    // Each step runs only if the one before gave an object, so the single null check on the group
    // covers missing content, a failed instance and a template without a StageGroup.
    engine::SceneObject* instance =
        content != nullptr ? SceneTemplateRows::InstantiateUnder(
                                 _stageGroupPrefab, *content,
                                 "SampleStageSelectPresenter._stageGroupPrefab", Owner().Name())
                           : nullptr;
    StageGroup* group = instance != nullptr ? instance->GetComponent<StageGroup>() : nullptr;
    if (group == nullptr) {
        return;
    }
    group->SetStageGroupText(std::string(kGroupCaption));
    group->SetGroupInfo(kGroupMax, kGroupValue);
    if (engine::Button* button = group->Button()) {
        // The listener is not tied to the presenter as the tab subscription is, so it holds a Ref
        // and looks it up at each click. A click after the presenter is gone does nothing.
        const engine::Ref<SampleStageSelectPresenter> self(this);
        button->OnClick().AddListener([self] {
            if (SampleStageSelectPresenter* presenter = self.Get()) {
                presenter->OpenStageList();
            }
        });
    }
}

void SampleStageSelectPresenter::StartStageList(engine::Ref<ItemDisplayView> view) {
    engine::SceneObject* content = SceneTemplateRows::ContentToFill(
        view, "SampleStageSelectPresenter.StartStageList", Owner().Name());
    if (content == nullptr) {
        return;
    }
    const engine::Vector2 iconSize = RootSizeOf(_stageIconPrefab);
    // Thirty icons at four a row make seven full rows and a last row of two, which the two fillers
    // bring up to four. kFillerCount is a fixed number, so it has to change along with kStageCount
    // or kIconsPerRow.
    SceneTemplateRows::RowSequence rows(std::string(kRowName), kIconsPerRow, *content);
    for (int k = 0; k < kStageCount; ++k) {
        engine::SceneObject* instance = SceneTemplateRows::InstantiateUnder(
            _stageIconPrefab, rows.RowFor(k), "SampleStageSelectPresenter._stageIconPrefab",
            Owner().Name());
        if (instance == nullptr) {
            break;  // said once: the other icons would fail the same way
        }
        if (StageIcon* icon = instance->GetComponent<StageIcon>()) {
            // Stage numbers start at 1: k = 0 shows "1" and the last icon shows "30".
            icon->SetStageId(std::to_string(k + 1));
        }
    }
    for (int i = 0; i < kFillerCount; ++i) {
        engine::SceneObject& filler = content->GetScene()->CreateObject(std::string(kFillerName));
        // A filler has a rectangle but no image or text, so it takes up an icon's room in the row
        // and shows nothing.
        filler.AddComponent<engine::RectTransform>().SetSizeDelta(iconSize);
        // Last needs a row to exist. The icon loop asks for row 0 before its first icon can fail,
        // so there is one even when no icon was made.
        SceneTemplateRows::PlaceUnder(filler, *rows.Last());
    }
}
