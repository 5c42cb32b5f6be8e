#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/TemplateRef.h"
#include "engine/async/BoundTask.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/splines/SplineContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace OrvFramework::Fw {
class Context;
}

class PlayerController;
class WaterCleanArea;

// The play screen: the money as text with a burst of money riders for every gain, the result
// panel with the advance to the next stage when the water is clean, and the replay button.
class UIController final : public engine::Behaviour {
    ORV_COMPONENT(UIController)

  public:
    // Successive money values, as ShowMoneyGain receives them.
    struct MoneyPair {
        int OldValue = 0;
        int NewValue = 0;
    };

    // fmt format texts with one placeholder, {0}.
    static constexpr std::string_view kMoneyTextFormat = "$ {0}";
    static constexpr std::string_view kMoneyGainLogFormat = "Money changed by {0}";
    static constexpr std::string_view kMoneyEffectLogText = "Money effect";
    static constexpr std::string_view kMoneyRiderStartLogText = "Money rider started";
    static constexpr std::string_view kMoneyRiderEndLogText = "Money rider arrived";
    // The play scene that the replay reloads (ProjectSettings.startupScene names it too).
    static constexpr std::string_view kPlaySceneName = "Game";
    // Seconds between the starts of two money riders of one burst.
    static constexpr float kMoneyRiderInterval = 0.01f;

    UIController() = default;

    // Sends `count` money riders, rider i after i x kMoneyRiderInterval seconds of game time.
    void EmitMoneyEffect(int count);

    void Fields(engine::FieldVisitor& v) override;

    // The result panel is showing.
    bool resultShown() const {
        const engine::SceneObject* panel = _resultpanel.Get();
        return panel != nullptr && panel->ActiveSelf();
    }
    // The replay button, for a player who presses it (the bot).
    engine::Button* reloadSceneButton() const { return _reloadSceneButton.Get(); }

  protected:
    void OnFirstFrame() override;

  private:
    bool ReportUnsetFields() const;

    void UpdateMoneyText(int money);
    void ShowMoneyGain(const MoneyPair& pair);
    engine::Task<> PlayMoneyEffectAsync(float delay);
    void OnWaterCleaned(std::uint32_t value);
    void OnReloadSceneClicked();
    engine::BoundTask<> ReloadSceneAsync();

    engine::Ref<PlayerController> _player;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::SplineContainer> _splineContainer;
    engine::TemplateRef _moneyEffectPrefab;
    engine::Ref<engine::Transform> _moneyEffectRoot;
    int _moneyEffectLimit = 15;
    engine::Ref<engine::SceneObject> _resultpanel;
    engine::Ref<WaterCleanArea> _waterCleanArea;
    engine::Ref<engine::Button> _reloadSceneButton;

    // A replay is under way: further clicks start no second reload.
    bool reloading_ = false;
};
