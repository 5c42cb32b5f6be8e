/*
 * Runs the player's economy from trigger entries. At the start the fields are checked, the core's
 * entries into the area layer are split into three streams, one for each kind of area, and the
 * character of the current grade is built. A drop-off empties the collector and pays by a delayed
 * call; an upgrade spends money and swaps the character; a cleaning area runs when there is enough
 * money. The instance and its collector are replaced together by ReplaceCharacter, which expects
 * _grade to be set already.
 */
#include "game/PlayerController.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsStreams.h"
#include "framework/fw/AsyncExtentions.h"
#include "game/GradeUpArea.h"
#include "game/TimedEffect.h"
#include "game/TrashArea.h"
#include "game/TrashCollecter.h"
#include "game/WaterCleanArea.h"

using OrvFramework::Fw::AsyncExtentions;

void PlayerController::GradeSettings::Fields(engine::FieldVisitor& v) {
    v("ccCenter", ccCenter);
    v("ccRadius", ccRadius);
    v("prefab", prefab);
}

void PlayerController::Fields(engine::FieldVisitor& v) {
    v("_trashCollecter", _trashCollecter);
    v("_playerCore", _playerCore);
    // The visitor is given a plain int, while the money lives in a reactive property. The copy
    // goes back only on reading, so saving never sets the property.
    int money = _money.Value();
    v("_money", money);
    if (v.IsReading()) {
        _money.SetValue(money);
    }
    v("_characterController", _characterController);
    v("_gradeSettings", _gradeSettings);
    v("_grade", _grade);
    v("_characterInstance", _characterInstance);
    v("_gradeUpEffectPrefab", _gradeUpEffectPrefab);
    v("_moneyEffectDelay", _moneyEffectDelay);
}

TrashCollecter* PlayerController::trashCollecter() const {
    return _trashCollecter.Get();
}

void PlayerController::OnFirstFrame() {
    ReportUnsetFields();
    CheckMoneyEffectDelay();
    if (engine::SceneObject* core = _playerCore.Get()) {
        SubscribeAreas(*core);
    }
    // Runs for a failed build too: an instance named in the scene data then goes and the player
    // has no character.
    ReplaceCharacter(BuildCharacter(_grade));
}

void PlayerController::ReportUnsetFields() const {
    const std::string& name = Owner().Name();
    if (_playerCore.Get() == nullptr) {
        engine::Log::Error("PlayerController: _playerCore is not set; no area reacts", name);
    }
    if (_characterController.Get() == nullptr) {
        engine::Log::Error("PlayerController: _characterController is not set", name);
    }
    if (!_gradeUpEffectPrefab.IsSet()) {
        engine::Log::Error("PlayerController: _gradeUpEffectPrefab is not set", name);
    }
}

// Checked before any drop-off: a delay the delayed call refuses would come after the load has
// been emptied, and the payment would be lost.
void PlayerController::CheckMoneyEffectDelay() {
    // A NaN fails this comparison as well, so it also ends as 0.
    if (_moneyEffectDelay >= 0.0f) {
        return;
    }
    engine::Log::Error(
        fmt::format("PlayerController: _moneyEffectDelay {} is not a delay; it counts as 0",
                    _moneyEffectDelay),
        Owner().Name());
    _moneyEffectDelay = 0.0f;
}

void PlayerController::SubscribeAreas(engine::SceneObject& core) {
    // One filtered stream feeds the three subscriptions below, so an object on the area layer that
    // carries two kinds of area component triggers both.
    const auto entries =
        engine::OnTriggerEnterAsObservable(core).Where([](engine::Collider* other) {
            return other != nullptr &&
                   other->Owner().Layer() == engine::Layers::NameToLayer(kAreaLayerName);
        });

    // Held as a Ref between the entry and the sampler's tick, which may be a frame later.
    entries
        .Select([](engine::Collider* other) {
            // An object without a TrashArea gives an unset Ref, which the next filter drops. The
            // sampler then passes on only the latest entry of an interval, so two drop-off areas
            // entered within 0.01 s can count as one.
            return engine::Ref<TrashArea>(other->Owner().GetComponent<TrashArea>());
        })
        .Where([](const engine::Ref<TrashArea>& area) { return !area.IsUnset(); })
        .Sample(0.01f)
        .Subscribe([this](const engine::Ref<TrashArea>& area) {
            if (TrashArea* live = area.Get()) {
                OnEnterTrashArea(*live);
            }
        })
        .AddTo(*this);

    entries
        .Select([](engine::Collider* other) { return other->Owner().GetComponent<GradeUpArea>(); })
        .Where([](const GradeUpArea* area) { return area != nullptr; })
        .Subscribe([this](GradeUpArea* area) { OnEnterGradeUpArea(*area); })
        .AddTo(*this);

    entries
        .Select(
            [](engine::Collider* other) { return other->Owner().GetComponent<WaterCleanArea>(); })
        .Where([](const WaterCleanArea* area) { return area != nullptr; })
        .Subscribe([this](WaterCleanArea* area) { OnEnterWaterCleanArea(*area); })
        .AddTo(*this);
}

void PlayerController::OnEnterTrashArea(TrashArea& area) {
    engine::Log::Plain(std::string(kDropOffLogText) + area.Owner().Name(), Owner().Name());
    TrashCollecter* collecter = _trashCollecter.Get();
    if (collecter == nullptr) {
        return;  // no character: reported when it could not be built
    }
    // The count is read before the load is emptied, because it is also the payment: a load of 7
    // adds 7 to the money.
    const int unloaded = collecter->collectCount();
    if (!collecter->SubTrash(unloaded)) {
        return;
    }
    // Held as a Ref because the area can go before the last throw.
    const engine::Ref<TrashArea> target(area);
    // Counting from 1 puts the throws at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds, however large the
    // load was.
    for (int k = 1; k <= kThrowCount; ++k) {
        AsyncExtentions::DelayCall(
            this,
            [target] {
                if (TrashArea* live = target.Get()) {
                    live->EmitThrowEffect();
                }
            },
            static_cast<float>(k * kThrowInterval))
            .Forget("PlayerController.ThrowTrash");
    }
    // The amount is fixed here, so pieces collected during the delay do not change it. With the
    // default delay of 0.5 the money comes due together with the fifth throw.
    AsyncExtentions::DelayCall(
        this, [this, unloaded] { AddMoney(unloaded); }, _moneyEffectDelay)
        .Forget("PlayerController.AddMoney");
}

void PlayerController::AddMoney(int amount) {
    _money.SetValue(_money.Value() + amount);
}

// The next character is built before the price is taken, so a grade that cannot be built
// costs nothing and leaves the player as they were.
void PlayerController::OnEnterGradeUpArea(const GradeUpArea& area) {
    const int price = area.requireMoney();
    // Money equal to the price is enough. With 3 grades the highest is 2, and there 2 + 1 >= 3
    // ends the method before anything is built.
    if (_money.Value() < price || _grade + 1 >= gradeCount()) {
        return;
    }
    const BuiltCharacter next = BuildCharacter(_grade + 1);
    if (next.instance == nullptr) {
        return;
    }
    _money.SetValue(_money.Value() - price);
    // Must precede ReplaceCharacter, which takes the controller's shape from
    // _gradeSettings[_grade].
    ++_grade;
    ReplaceCharacter(next);
    ShowGradeUpEffect();
}

void PlayerController::OnEnterWaterCleanArea(WaterCleanArea& area) {
    // The price is a threshold here: this method takes no money off.
    if (_money.Value() >= area.requireMoney) {
        area.Run();
    }
}

bool PlayerController::CanBuildGrade(int grade) const {
    const std::string& name = Owner().Name();
    if (_gradeSettings.empty()) {
        engine::Log::Error("PlayerController: _gradeSettings is empty; no character is built",
                           name);
        return false;
    }
    // Also guards the indexing below and in BuildCharacter; the start passes _grade as the scene
    // data set it, so it can be out of range.
    if (grade < 0 || grade >= gradeCount()) {
        engine::Log::Error("PlayerController: _grade " + std::to_string(grade) +
                               " is outside _gradeSettings (" + std::to_string(gradeCount()) +
                               " grades); no character is built",
                           name);
        return false;
    }
    if (_gradeSettings[grade].prefab.Get() == nullptr) {
        engine::Log::Error("PlayerController: _gradeSettings[" + std::to_string(grade) +
                               "].prefab is not set or cannot be loaded; no character is built",
                           name);
        return false;
    }
    return true;
}

PlayerController::BuiltCharacter PlayerController::BuildCharacter(int grade) {
    if (!CanBuildGrade(grade)) {
        return {};
    }
    engine::SceneObject* character =
        engine::Instantiate(*_gradeSettings[grade].prefab.Get(), GetTransform());
    if (character == nullptr) {
        return {};  // the broken template was reported by Instantiate
    }
    TrashCollecter* collecter = character->GetComponentInChildren<TrashCollecter>();
    if (collecter == nullptr) {
        engine::Log::Error("PlayerController: the character template of _gradeSettings[" +
                               std::to_string(grade) +
                               "].prefab holds no TrashCollecter; no character is built",
                           Owner().Name());
        // The instance already stands in the scene under the player, so it has to be removed
        // before the build is given up.
        engine::Destroy(character);
        return {};
    }
    return {character, collecter};
}

// Expects _grade to be the grade that next was built for. An empty next clears both references and
// leaves the controller's shape as it was.
void PlayerController::ReplaceCharacter(const BuiltCharacter& next) {
    engine::Destroy(_characterInstance.Get());
    _characterInstance = next.instance;
    _trashCollecter = next.collecter;
    if (next.instance == nullptr) {
        return;
    }
    if (engine::CharacterController* shape = _characterController.Get()) {
        shape->SetCenter(_gradeSettings[_grade].ccCenter);
        shape->SetRadius(_gradeSettings[_grade].ccRadius);
    }
}

void PlayerController::ShowGradeUpEffect() {
    SpawnTimedEffect(this, _gradeUpEffectPrefab, GetTransform(), kGradeUpEffectSeconds,
                     "PlayerController.DestroyEffect");
}
