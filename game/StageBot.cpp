#include "game/StageBot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GradeUpArea.h"
#include "game/PlayerController.h"
#include "game/TrashArea.h"
#include "game/TrashCollecter.h"
#include "game/TrashObject.h"
#include "game/UIController.h"
#include "game/WaterCleanArea.h"

namespace {

// Standing this far inside an area's box counts as having arrived.
constexpr float kArrivedMargin = 0.3f;
// Inside an area this long with the goal unchanged: the entry was missed (the bot was already
// inside, or arrived with nothing to do) and has to be made again.
constexpr double kAreaPatience = 0.8;
// A target that comes no closer by kProgressStep within kStuckSeconds is given up for now.
constexpr double kStuckSeconds = 1.0;
constexpr float kProgressStep = 0.05f;
// How long a piece that would not come is left alone.
constexpr double kSkipSeconds = 4.0;
// A piece still not picked up this long after the bot set out for it is given up for now, even
// while the distance keeps shrinking: an approach that only ever nearly arrives (round an area
// it keeps clear of, along an edge it may not cross) would otherwise go on for good.
constexpr double kPieceSeconds = 10.0;
// Another piece takes over the walk only when it is this much nearer than the one set out for;
// without it two pieces at about the same distance take turns and the walk never ends.
constexpr float kSwitchMargin = 0.5f;
// A replay pressed this long ago whose scene is still here is pressed again.
constexpr double kReplayPatience = 5.0;
// A detour out of an area: this far, for at most this long.
constexpr float kRetreatDistance = 4.0f;
constexpr double kRetreatSeconds = 1.5;
// Closer than this to a target the bot stands still (a frame's step at full speed is less).
constexpr float kStopDistance = 0.15f;
// The core's radius and some room: how far from the upgrade box the bot keeps when it must.
constexpr float kUpgradeClearance = 0.9f;
constexpr float kLookAhead = 1.0f;
// Upgrade attempts that change nothing before the bot stops buying grades.
constexpr int kGradeTries = 2;
// The longest wait for a drop-off's payment.
constexpr double kPaymentPatience = 1.5;

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

// The square of FlatDistance before its root and rounding: the same float differences, squared
// in double, where the squares are exact. A point farther by this is never nearer by
// FlatDistance, so the scan takes the root only of points that may be the nearest.
double FlatDistanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    return dx * dx + dz * dz;
}

double Now() {
    return engine::Time::GameTime();
}

bool IsUsable(const engine::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy() && !object->IsDestroying();
}

}  // namespace

PlayerController* StageBot::FindPlayer(const engine::Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!IsUsable(object.get())) {
            continue;
        }
        if (auto* player = object->GetComponent<PlayerController>()) {
            return player;
        }
    }
    return nullptr;
}

StageBot* StageBot::AttachToPlayer(engine::Scene& scene) {
    PlayerController* player = FindPlayer(scene);
    if (player == nullptr) {
        return nullptr;
    }
    if (auto* existing = player->GetComponent<StageBot>()) {
        return existing;
    }
    return &player->Owner().AddComponent<StageBot>();
}

std::string_view StageBot::GoalName(Goal goal) {
    switch (goal) {
        case Goal::Wait:
            return "wait";
        case Goal::Litter:
            return "litter";
        case Goal::DropOff:
            return "drop-off";
        case Goal::GradeUp:
            return "grade-up";
        case Goal::Clean:
            return "clean";
        case Goal::Replay:
            return "replay";
    }
    return "?";
}

void StageBot::OnFirstFrame() {
    player_ = GetComponent<PlayerController>();
    input_ = GetComponent<engine::InputReader>();
    if (player_.Get() == nullptr || input_.Get() == nullptr) {
        engine::Log::Error("StageBot needs a PlayerController and an InputReader on its object",
                           Owner().Name());
    }
}

void StageBot::OnDisable() {
    if (auto* input = input_.Get()) {
        input->ClearMoveOverride();
    }
}

void StageBot::OnUpdate() {
    const PlayerController* player = player_.Get();
    if (player == nullptr || input_.Get() == nullptr) {
        return;
    }
    FindStageParts();
    if (PressReplayWhenShown()) {
        Drive({0.0f, 0.0f});
        return;
    }
    const PlayerState state = ReadPlayer(*player);
    NoteDropOff(state);
    const LitterScan litter = ScanLitter(state.position);
    SetGoal(ChooseGoal(state, litter));
    Steer(state, litter);
}

StageBot::PlayerState StageBot::ReadPlayer(const PlayerController& player) const {
    PlayerState state;
    state.position = GetTransform().Position();
    state.money = player.money();
    if (const TrashCollecter* collector = player.trashCollecter()) {
        state.carried = collector->collectCount();
        state.limit = collector->limitValue();
    }
    return state;
}

void StageBot::Steer(const PlayerState& state, const LitterScan& litter) {
    if (retreatTo_) {
        if (Now() < retreatUntil_ && FlatDistance(state.position, *retreatTo_) > kStopDistance) {
            Drive(SteerTowards(state.position, *retreatTo_));
            return;
        }
        retreatTo_.reset();
        ResetProgress(Goal::Wait, 0.0f, nullptr);
    }
    const std::optional<engine::Vector3> target = TargetOf(goal_, litter);
    if (!target) {
        Drive({0.0f, 0.0f});
        return;
    }
    CheckProgress(goal_, state, *target, goal_ == Goal::Litter ? litter.nearest : nullptr);
    if (retreatTo_) {
        Drive(SteerTowards(state.position, *retreatTo_));
        return;
    }
    Drive(AvoidUpgradeArea(state.position, SteerTowards(state.position, *target), state.money));
}

void StageBot::FindStageParts() {
    if (!dropOff_.Found()) {
        FindArea(dropOff_);
    }
    if (!upgrade_.Found()) {
        FindArea(upgrade_);
    }
    if (!cleaning_.Found()) {
        FindArea(cleaning_);
    }
}

template <class T>
void StageBot::FindArea(AreaView<T>& view) const {
    const engine::Scene* scene = Owner().GetScene();
    if (scene == nullptr) {
        return;
    }
    for (const auto& object : scene->Objects()) {
        if (!IsUsable(object.get())) {
            continue;
        }
        T* area = object->GetComponent<T>();
        auto* box = object->GetComponent<engine::BoxCollider>();
        if (area != nullptr && box != nullptr) {
            view.area = area;
            view.box = box;
            return;
        }
    }
}

StageBot::Goal StageBot::ChooseGoal(const PlayerState& state, const LitterScan& litter) const {
    const WaterCleanArea* cleaning = cleaning_.area.Get();
    if (cleaning != nullptr && cleaning->isRunning()) {
        return Goal::Wait;
    }
    if (cleaning != nullptr && state.money >= cleaning->requireMoney) {
        return Goal::Clean;
    }
    if (PaymentPending(state.money)) {
        return Goal::Wait;
    }
    const bool unloadNow =
        state.carried >= state.limit || litter.count == 0 ||
        (cleaning != nullptr && state.money + state.carried >= cleaning->requireMoney);
    if (state.carried > 0 && unloadNow && dropOff_.Found()) {
        return Goal::DropOff;
    }
    // Set out with nothing on board; what it picks up on the way goes with the old character.
    if ((state.carried == 0 || goal_ == Goal::GradeUp) && WantsGrade(state.money, litter.count)) {
        return Goal::GradeUp;
    }
    if (litter.count > 0 && state.carried < state.limit) {
        return Goal::Litter;
    }
    return Goal::Wait;
}

bool StageBot::HigherGradeAffordable(int money) const {
    const PlayerController* player = player_.Get();
    const GradeUpArea* upgrade = upgrade_.area.Get();
    return player != nullptr && upgrade != nullptr && player->grade() + 1 < player->gradeCount() &&
           money >= upgrade->requireMoney();
}

bool StageBot::WantsGrade(int money, int litterLeft) const {
    if (gradesGivenUp_ || !upgrade_.Found() || !HigherGradeAffordable(money)) {
        return false;
    }
    // Only while the litter left still pays for the cleaning after the grade is paid.
    const WaterCleanArea* cleaning = cleaning_.area.Get();
    const int cleaningPrice = cleaning != nullptr ? cleaning->requireMoney : 0;
    return money - upgrade_.area->requireMoney() + litterLeft >= cleaningPrice;
}

void StageBot::NoteDropOff(const PlayerState& state) {
    if (goal_ == Goal::DropOff && lastCarried_ > 0 && state.carried == 0) {
        moneyBeforePayment_ = state.money;
        paymentDueBy_ = Now() + kPaymentPatience;
    }
    if (state.money != moneyBeforePayment_) {
        paymentDueBy_ = -1.0;
    }
    lastCarried_ = state.carried;
}

bool StageBot::PaymentPending(int money) const {
    return paymentDueBy_ >= 0.0 && Now() < paymentDueBy_ && money == moneyBeforePayment_;
}

bool StageBot::PressReplayWhenShown() {
    const bool pressed = replayPressedAt_ >= 0.0;
    if (pressed && Now() - replayPressedAt_ < kReplayPatience) {
        return true;
    }
    engine::Button* button = ShownReplayButton();
    if (button == nullptr) {
        return pressed;
    }
    SetGoal(Goal::Replay);
    // The click may start the reload that ends this component; nothing of it is read after.
    replayPressedAt_ = Now();
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->Click(*button);
    } else {
        button->Click();
    }
    return true;
}

engine::Button* StageBot::ShownReplayButton() const {
    // The result panel, and the button on it, only show once the water is being cleaned.
    const WaterCleanArea* cleaning = cleaning_.area.Get();
    const engine::Scene* scene = Owner().GetScene();
    if (cleaning == nullptr || !cleaning->isRunning() || scene == nullptr) {
        return nullptr;
    }
    // The play screen's replay button, not any button: the screen has others (its settings).
    for (const auto& object : scene->Objects()) {
        const auto* screen =
            IsUsable(object.get()) ? object->GetComponent<UIController>() : nullptr;
        engine::Button* button = screen != nullptr ? screen->reloadSceneButton() : nullptr;
        if (button != nullptr && IsUsable(&button->Owner()) && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

StageBot::LitterScan StageBot::ScanLitter(engine::Vector3 from) {
    const double now = Now();
    std::erase_if(skipped_, [now](const SkippedPiece& skipped) {
        return skipped.until <= now || skipped.piece.Get() == nullptr;
    });
    LitterScan scan;
    const engine::Scene* scene = Owner().GetScene();
    if (scene == nullptr) {
        return scan;
    }
    const TrashObject* chosen = goal_ == Goal::Litter ? progressPiece_.Get() : nullptr;
    TrashObject* kept = nullptr;
    float keptDistance = 0.0f;
    float nearestDistance = 0.0f;
    double nearestSquared = 0.0;
    TrashObject::ForEachLive([&](TrashObject& piece) {
        const engine::SceneObject& object = piece.Owner();
        if (object.GetScene() != scene || object.IsDestroying()) {
            return;
        }
        ++scan.count;
        const engine::Vector3 at = object.GetTransform().Position();
        if (&piece == chosen && !IsSkipped(piece)) {
            kept = &piece;
            keptDistance = FlatDistance(from, at);
        }
        const double squared = FlatDistanceSquared(from, at);
        if ((scan.nearest != nullptr && squared > nearestSquared) || IsSkipped(piece)) {
            return;
        }
        const float distance = FlatDistance(from, at);
        if (scan.nearest == nullptr || distance < nearestDistance) {
            scan.nearest = &piece;
            nearestDistance = distance;
            nearestSquared = squared;
        }
    });
    if (kept != nullptr && nearestDistance > keptDistance - kSwitchMargin) {
        scan.nearest = kept;
    }
    return scan;
}

bool StageBot::IsSkipped(const TrashObject& piece) const {
    return std::any_of(skipped_.begin(), skipped_.end(), [&piece](const SkippedPiece& skipped) {
        return skipped.piece.Get() == &piece;
    });
}

void StageBot::Skip(TrashObject& piece) {
    skipped_.push_back({engine::Ref<TrashObject>(piece), Now() + kSkipSeconds});
}

std::optional<engine::Vector3> StageBot::TargetOf(Goal goal, const LitterScan& litter) const {
    if (goal == Goal::Litter) {
        if (litter.nearest == nullptr) {
            return std::nullopt;
        }
        return litter.nearest->GetTransform().Position();
    }
    if (const engine::BoxCollider* box = BoxOf(goal)) {
        return box->Bounds().Center();
    }
    return std::nullopt;
}

const engine::BoxCollider* StageBot::BoxOf(Goal goal) const {
    switch (goal) {
        case Goal::DropOff:
            return dropOff_.box.Get();
        case Goal::GradeUp:
            return upgrade_.box.Get();
        case Goal::Clean:
            return cleaning_.box.Get();
        default:
            return nullptr;
    }
}

void StageBot::CheckProgress(Goal goal, const PlayerState& state, engine::Vector3 target,
                             TrashObject* piece) {
    const float distance = FlatDistance(state.position, target);
    if (goal != progressGoal_ || progressPiece_.Get() != piece) {
        ResetProgress(goal, distance, piece);
        return;
    }
    if (distance < bestDistance_ - kProgressStep) {
        bestDistance_ = distance;
        lastProgressTime_ = Now();
    }
    const bool stuck = Now() - lastProgressTime_ > kStuckSeconds;
    if (const engine::BoxCollider* box = BoxOf(goal)) {
        CheckArrival(goal, *box, state.position, target, stuck);
    } else if (piece != nullptr && (stuck || Now() - progressSince_ > kPieceSeconds)) {
        Skip(*piece);
        ResetProgress(Goal::Wait, 0.0f, nullptr);
    }
}

void StageBot::CheckArrival(Goal goal, const engine::BoxCollider& box, engine::Vector3 position,
                            engine::Vector3 target, bool stuck) {
    const engine::Bounds bounds = box.Bounds();
    const bool inside = position.x > bounds.Min().x + kArrivedMargin &&
                        position.x < bounds.Max().x - kArrivedMargin &&
                        position.z > bounds.Min().z + kArrivedMargin &&
                        position.z < bounds.Max().z - kArrivedMargin;
    if (!inside) {
        insideSince_ = -1.0;
        if (stuck) {
            StartRetreat(position, target);
        }
        return;
    }
    if (insideSince_ < 0.0) {
        insideSince_ = Now();
        return;
    }
    if (Now() - insideSince_ > kAreaPatience) {
        // Still wanting what this area gives although the bot stands in it: go out, come back.
        if (goal == Goal::GradeUp && ++failedGradeTries_ >= kGradeTries) {
            gradesGivenUp_ = true;
        }
        StartRetreat(position, target);
    }
}

void StageBot::ResetProgress(Goal goal, float distance, TrashObject* piece) {
    progressGoal_ = goal;
    progressPiece_ = piece;
    bestDistance_ = distance;
    lastProgressTime_ = Now();
    progressSince_ = lastProgressTime_;
    insideSince_ = -1.0;
}

void StageBot::StartRetreat(engine::Vector3 position, engine::Vector3 away) {
    engine::Vector3 direction{position.x - away.x, 0.0f, position.z - away.z};
    const float length = std::hypot(direction.x, direction.z);
    // Standing on the spot to leave: step back towards the start side of the stage.
    direction = length > 0.1f ? direction / length : engine::Vector3{0.0f, 0.0f, -1.0f};
    retreatTo_ = position + direction * kRetreatDistance;
    retreatUntil_ = Now() + kRetreatSeconds;
    ResetProgress(Goal::Wait, 0.0f, nullptr);
}

engine::Vector2 StageBot::SteerTowards(engine::Vector3 position, engine::Vector3 target) const {
    const engine::Vector2 offset{target.x - position.x, target.z - position.z};
    const float length = std::hypot(offset.x, offset.y);
    if (length < kStopDistance) {
        return {0.0f, 0.0f};
    }
    return offset / length;
}

engine::Vector2 StageBot::AvoidUpgradeArea(engine::Vector3 position, engine::Vector2 direction,
                                           int money) const {
    const engine::BoxCollider* box = upgrade_.box.Get();
    if (box == nullptr || goal_ == Goal::GradeUp || !HigherGradeAffordable(money) ||
        (direction.x == 0.0f && direction.y == 0.0f)) {
        return direction;
    }
    const engine::Bounds bounds = box->Bounds();
    const float probeX = position.x + direction.x * kLookAhead;
    const float probeZ = position.z + direction.y * kLookAhead;
    const bool probeInside = probeX > bounds.Min().x - kUpgradeClearance &&
                             probeX < bounds.Max().x + kUpgradeClearance &&
                             probeZ > bounds.Min().z - kUpgradeClearance &&
                             probeZ < bounds.Max().z + kUpgradeClearance;
    if (!probeInside) {
        return direction;
    }
    // Go round it: of the two sideways turns, the one that leads away from its centre.
    const engine::Vector2 toCenter{bounds.Center().x - position.x, bounds.Center().z - position.z};
    const engine::Vector2 left{-direction.y, direction.x};
    const engine::Vector2 right{direction.y, -direction.x};
    const float leftTowards = left.x * toCenter.x + left.y * toCenter.y;
    const float rightTowards = right.x * toCenter.x + right.y * toCenter.y;
    return leftTowards < rightTowards ? left : right;
}

void StageBot::Drive(engine::Vector2 move) {
    if (auto* input = input_.Get()) {
        input->SetMove(move);
    }
}

void StageBot::SetGoal(Goal goal) {
    if (goal == goal_) {
        return;
    }
    goal_ = goal;
    engine::Log::Plain("Stage bot: " + std::string(GoalName(goal)), Owner().Name());
}
