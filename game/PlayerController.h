#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

class GradeUpArea;
class TrashArea;
class TrashCollecter;
class WaterCleanArea;

// The player's economy and character: the money, the grade, and the character built for the
// grade. Its core's entries into drop-off, upgrade and cleaning areas drive the economy.
class PlayerController final : public engine::Behaviour {
    ORV_COMPONENT(PlayerController)

  public:
    // One grade: the character template and the character controller's shape for it.
    struct GradeSettings {
        engine::Vector3 ccCenter{0.0f, 0.93f, 0.0f};
        float ccRadius = 4.0f;
        engine::TemplateRef prefab;

        void Fields(engine::FieldVisitor& v);
    };

    // The physics layer of the areas, looked up at every entry.
    static constexpr std::string_view kAreaLayerName = "Area";
    // Followed by the area's name.
    static constexpr std::string_view kDropOffLogText = "Drop-off at ";
    // The throws of one drop-off, kThrowInterval seconds apart from the first one on.
    static constexpr int kThrowCount = 5;
    static constexpr double kThrowInterval = 0.1;
    // Game time a grade-up effect stays.
    static constexpr float kGradeUpEffectSeconds = 3.0f;

    PlayerController() = default;

    // The money: the current value at once on subscription, then every change.
    engine::ReadOnlyReactiveProperty<int> onMoneyChanged() const { return _money.AsReadOnly(); }

    // Read-outs for the run report and the autoplay bot.
    int money() const { return _money.Value(); }
    int grade() const { return _grade; }
    int gradeCount() const { return static_cast<int>(_gradeSettings.size()); }
    // The current character's collector, or null while there is no character.
    TrashCollecter* trashCollecter() const;
    engine::SceneObject* characterInstance() const { return _characterInstance.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    // A character instance of one grade, with the collector found in it.
    struct BuiltCharacter {
        engine::SceneObject* instance = nullptr;
        TrashCollecter* collecter = nullptr;
    };

    void SubscribeAreas(engine::SceneObject& core);
    void ReportUnsetFields() const;
    void CheckMoneyEffectDelay();

    void OnEnterTrashArea(TrashArea& area);
    void OnEnterGradeUpArea(const GradeUpArea& area);
    void OnEnterWaterCleanArea(WaterCleanArea& area);
    void AddMoney(int amount);
    // An instance of the grade's character under the player, or nothing with one error line
    // when the grade table cannot build it.
    BuiltCharacter BuildCharacter(int grade);
    bool CanBuildGrade(int grade) const;
    // The old character goes; the built one (possibly none) takes its place and shapes the
    // character controller after the current grade.
    void ReplaceCharacter(const BuiltCharacter& next);
    void ShowGradeUpEffect();

    engine::Ref<TrashCollecter> _trashCollecter;
    engine::Ref<engine::SceneObject> _playerCore;
    engine::ReactiveProperty<int> _money{0};
    engine::Ref<engine::CharacterController> _characterController;
    std::vector<GradeSettings> _gradeSettings;
    int _grade = 0;
    engine::Ref<engine::SceneObject> _characterInstance;
    engine::TemplateRef _gradeUpEffectPrefab;
    float _moneyEffectDelay = 0.5f;
};
