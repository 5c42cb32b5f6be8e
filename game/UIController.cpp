/*
 * Connects the play screen to the game through subscriptions made on the first frame: money
 * changes drive the text and the rider bursts, the cleaned event shows the result panel and
 * advances the stage, and a click on the replay button reloads the play scene. Work that may
 * outlast the display sits in free coroutines that take its name by value instead of using `this`.
 * A missing reference is logged at start and disables just the part that needs it.
 */
#include "game/UIController.h"

#include <algorithm>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/rx/Unit.h"
#include "engine/rx/Zip.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneFlowAccess.h"
#include "framework/fw/SceneManager.h"
#include "game/PlayerController.h"
#include "game/SplineRide.h"
#include "game/StageManager.h"
#include "game/WaterCleanArea.h"

using OrvFramework::Fw::Context;
using OrvFramework::Fw::SceneManager;

namespace {

// The stage advance, once the context is there. The display may be gone by then (a context
// that was not yet published); the stage was cleared all the same.
engine::Task<> AdvanceStageAsync(std::string displayName) {
    // The wait may resume after the display is destroyed, so from here on only the copied name is
    // used.
    Context* context = co_await Context::GetContextAsync();
    StageManager* stages = context != nullptr ? context->GetManager<StageManager>() : nullptr;
    if (stages == nullptr) {
        engine::Log::Error("UIController: no StageManager is registered; the stage number stays",
                           displayName);
        co_return;
    }
    stages->SetNextStageId();
}

// The replay's reload, which reports its failures even once the display that asked for it is
// gone: a successful reload destroys it while the reload is awaited.
engine::Task<> ReloadPlaySceneAsync(std::string displayName) {
    const std::string sceneName(UIController::kPlaySceneName);
    try {
        engine::Task<SceneManager*> access =
            OrvFramework::Fw::SceneFlowAsync(displayName, "the replay does nothing");
        SceneManager* scenes = co_await access;
        if (scenes == nullptr) {
            co_return;
        }
        const bool reloaded = co_await scenes->ReloadScene(sceneName);
        if (!reloaded) {
            engine::Log::Error("UIController: the reload of \"" + sceneName + "\" failed",
                               displayName);
        }
    } catch (const engine::OperationCanceled&) {
        // Rethrown ahead of the general handler so that a cancellation is not logged as a failed
        // reload.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(
            "UIController: the reload of \"" + sceneName + "\" failed: " + error.what(),
            displayName);
    }
}

}  // namespace

void UIController::Fields(engine::FieldVisitor& v) {
    v("_player", _player);
    v("_moneyText", _moneyText);
    v("_splineContainer", _splineContainer);
    v("_moneyEffectPrefab", _moneyEffectPrefab);
    v("_moneyEffectRoot", _moneyEffectRoot);
    v("_moneyEffectLimit", _moneyEffectLimit);
    v("_resultpanel", _resultpanel);
    v("_waterCleanArea", _waterCleanArea);
    v("_reloadSceneButton", _reloadSceneButton);
}

bool UIController::ReportUnsetFields() const {
    const std::string& name = Owner().Name();
    bool complete = true;
    // Goes through the fields without stopping at the first unset one, so a single start lists
    // them all.
    const auto report = [&](bool unset, std::string_view field) {
        if (unset) {
            engine::Log::Error("UIController: " + std::string(field) + " is not set", name);
            complete = false;
        }
    };
    report(_player.Get() == nullptr, "_player");
    report(_moneyText.Get() == nullptr, "_moneyText");
    report(_splineContainer.Get() == nullptr, "_splineContainer");
    report(!_moneyEffectPrefab.IsSet(), "_moneyEffectPrefab");
    report(_moneyEffectRoot.Get() == nullptr, "_moneyEffectRoot");
    report(_resultpanel.Get() == nullptr, "_resultpanel");
    report(_waterCleanArea.Get() == nullptr, "_waterCleanArea");
    report(_reloadSceneButton.Get() == nullptr, "_reloadSceneButton");
    return complete;
}

void UIController::OnFirstFrame() {
    ReportUnsetFields();
    // The handlers below capture `this`, so each subscription is tied to this component with
    // AddTo.
    if (const PlayerController* player = _player.Get()) {
        const auto money = player->onMoneyChanged();
        money.Subscribe([this](int value) { UpdateMoneyText(value); }).AddTo(*this);
        // The first subscription holds the previous value, the second (less its replayed
        // current value) the next one: each change after set-up makes one pair.
        engine::Zip(money, money.Skip(1), [](int before, int after) {
            // With 5 at set-up, then 8, then 6, the pairs are (5, 8) and (8, 6); the opening
            // amount alone makes no pair and so no burst.
            return MoneyPair{before, after};
        }).Subscribe([this](const MoneyPair& pair) {
              ShowMoneyGain(pair);
          }).AddTo(*this);
    }
    if (const WaterCleanArea* area = _waterCleanArea.Get()) {
        area->onCleaned()
            .Subscribe([this](std::uint32_t value) { OnWaterCleaned(value); })
            .AddTo(*this);
    }
    if (const engine::Button* button = _reloadSceneButton.Get()) {
        button->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) { OnReloadSceneClicked(); })
            .AddTo(*this);
    }
    if (engine::SceneObject* panel = _resultpanel.Get()) {
        panel->SetActive(false);
    }
}

void UIController::UpdateMoneyText(int money) {
    if (engine::Text* text = _moneyText.Get()) {
        // fmt::runtime turns off the compile-time check, so a format that does not fit one int
        // would throw here. An amount of 120 shows as "$ 120".
        text->SetText(fmt::format(fmt::runtime(kMoneyTextFormat), money));
    }
}

void UIController::ShowMoneyGain(const MoneyPair& pair) {
    const int gain = pair.NewValue - pair.OldValue;
    engine::Log::Plain(fmt::format(fmt::runtime(kMoneyGainLogFormat), gain), Owner().Name());
    // A loss is logged but sends no riders. A gain sends one rider per unit of money up to the
    // limit: with the default of 15, a gain of 4 sends 4 and a gain of 40 sends 15.
    if (gain > 0) {
        EmitMoneyEffect(std::min(_moneyEffectLimit, gain));
    }
}

void UIController::EmitMoneyEffect(int count) {
    engine::Log::Plain(kMoneyEffectLogText, Owner().Name());
    // The rides are started together and differ only in their delay: rider 3 waits 0.03 s, and the
    // last of 15 waits 0.14 s. A count of 0 or less sends none.
    for (int i = 0; i < count; ++i) {
        PlayMoneyEffectAsync(static_cast<float>(i) * kMoneyRiderInterval)
            .Forget("UIController.PlayMoneyEffectAsync");
    }
}

// Not a coroutine itself: the body runs at once and returns the ride's task, so the start lines of
// a whole burst are logged together, before the delays pass.
engine::Task<> UIController::PlayMoneyEffectAsync(float delay) {
    engine::Log::Plain(kMoneyRiderStartLogText, Owner().Name());
    SplineRide ride;
    ride.riderTemplate = _moneyEffectPrefab;
    ride.parent = _moneyEffectRoot;
    ride.spline = _splineContainer;
    ride.waitBefore = delay;
    // Captures a copy of the name, not `this`, since the rider may arrive after the display is
    // gone.
    ride.afterStep = [name = Owner().Name()] { engine::Log::Plain(kMoneyRiderEndLogText, name); };
    return RideSpline(std::move(ride));
}

void UIController::OnWaterCleaned(std::uint32_t /*value*/) {
    // The panel is shown before the advance starts and does not depend on it, so the result
    // appears even when no StageManager is found. Each cleaned event moves the stage on by one.
    if (engine::SceneObject* panel = _resultpanel.Get()) {
        panel->SetActive(true);
    }
    // Continues inside this handler when the context is published, as it is in the play scene.
    AdvanceStageAsync(Owner().Name()).Forget("UIController.AdvanceStage");
}

void UIController::OnReloadSceneClicked() {
    if (reloading_) {
        return;
    }
    // Set before the reload starts, so that a click arriving while it is awaited returns above.
    reloading_ = true;
    ReloadSceneAsync().Forget("UIController.ReloadSceneAsync");
}

engine::BoundTask<> UIController::ReloadSceneAsync() {
    // The reload itself runs in the free coroutine, which touches no member; reloading_ belongs to
    // the display and is written only here, after the await. A reload that failed with a logged
    // error also returns normally, which makes the button work again.
    co_await ReloadPlaySceneAsync(Owner().Name());
    reloading_ = false;
}
