#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputReader.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

class GradeUpArea;
class PlayerController;
class TrashArea;
class TrashObject;
class WaterCleanArea;

// Plays a stage the way a person would, touching nothing but the player's move input and the
// replay button: it walks to the nearest litter until the character is full or nothing is
// left, unloads at the drop-off, buys a grade when it can spare the money, walks into the
// cleaning area once the money covers its price, and presses replay on the result panel.
//
// It steers in straight lines and keeps clear of the upgrade area while a grade-up would
// happen against its plan (it would throw the load away). Two situations need a new trigger
// entry, which standing still never gives: a piece touched while the character was full, and
// an area entered when there was nothing to do there. For those it turns away (the piece is
// left alone for a while, or it steps out of the area) and comes back.
//
// The bot lives on the player object and goes with it when the play scene is reloaded;
// AttachToPlayer puts a new one on the next player.
class StageBot final : public engine::Behaviour {
    ORV_COMPONENT(StageBot)

  public:
    enum class Goal { Wait, Litter, DropOff, GradeUp, Clean, Replay };

    StageBot() = default;

    // The bot of the scene's player (the object with a PlayerController), added when the player
    // has none; null when the scene has no player.
    static StageBot* AttachToPlayer(engine::Scene& scene);
    // The scene's player: the first live object with a PlayerController that is not going away.
    static PlayerController* FindPlayer(const engine::Scene& scene);

    Goal CurrentGoal() const { return goal_; }
    static std::string_view GoalName(Goal goal);

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    // An area as the bot sees it: the component and its trigger box.
    template <class T>
    struct AreaView {
        engine::Ref<T> area;
        engine::Ref<engine::BoxCollider> box;
        bool Found() const { return area.Get() != nullptr && box.Get() != nullptr; }
    };

    // A piece that standing where it lies will not pick up, left alone until `until`.
    struct SkippedPiece {
        engine::Ref<TrashObject> piece;
        double until = 0.0;
    };

    // The litter of the stage as seen from the player this frame.
    struct LitterScan {
        TrashObject* nearest = nullptr;
        int count = 0;
    };

    // What the bot knows of the player this frame.
    struct PlayerState {
        engine::Vector3 position{0.0f};
        int money = 0;
        int carried = 0;
        int limit = 0;
    };

    PlayerState ReadPlayer(const PlayerController& player) const;
    // Moves the player towards what the goal asks for, or out of an area for a fresh entry.
    void Steer(const PlayerState& state, const LitterScan& litter);

    void FindStageParts();
    template <class T>
    void FindArea(AreaView<T>& view) const;

    Goal ChooseGoal(const PlayerState& state, const LitterScan& litter) const;
    bool WantsGrade(int money, int litterLeft) const;
    bool HigherGradeAffordable(int money) const;
    void NoteDropOff(const PlayerState& state);
    bool PaymentPending(int money) const;

    bool PressReplayWhenShown();
    engine::Button* ShownReplayButton() const;

    LitterScan ScanLitter(engine::Vector3 from);
    bool IsSkipped(const TrashObject& piece) const;
    void Skip(TrashObject& piece);

    // Where the goal leads, or nothing (stand still).
    std::optional<engine::Vector3> TargetOf(Goal goal, const LitterScan& litter) const;
    const engine::BoxCollider* BoxOf(Goal goal) const;
    // Watches for a goal that does not happen although the bot stands where it should, and for
    // a target that comes no closer; either starts a detour.
    void CheckProgress(Goal goal, const PlayerState& state, engine::Vector3 target,
                       TrashObject* piece);
    // Inside the goal's area for too long without the goal happening: the entry was missed.
    void CheckArrival(Goal goal, const engine::BoxCollider& box, engine::Vector3 position,
                      engine::Vector3 target, bool stuck);
    void ResetProgress(Goal goal, float distance, TrashObject* piece);
    void StartRetreat(engine::Vector3 position, engine::Vector3 away);

    engine::Vector2 SteerTowards(engine::Vector3 position, engine::Vector3 target) const;
    engine::Vector2 AvoidUpgradeArea(engine::Vector3 position, engine::Vector2 direction,
                                     int money) const;
    void Drive(engine::Vector2 move);
    void SetGoal(Goal goal);

    engine::Ref<PlayerController> player_;
    engine::Ref<engine::InputReader> input_;
    AreaView<TrashArea> dropOff_;
    AreaView<GradeUpArea> upgrade_;
    AreaView<WaterCleanArea> cleaning_;

    Goal goal_ = Goal::Wait;
    // When it last pressed the replay button of its scene; below zero before it has.
    double replayPressedAt_ = -1.0;
    bool gradesGivenUp_ = false;
    int failedGradeTries_ = 0;
    int lastCarried_ = 0;

    // A drop-off is paid a moment later; until then the bot waits for the money.
    int moneyBeforePayment_ = 0;
    double paymentDueBy_ = -1.0;

    // How the approach to the current target goes.
    Goal progressGoal_ = Goal::Wait;
    engine::Ref<TrashObject> progressPiece_;
    float bestDistance_ = 0.0f;
    double lastProgressTime_ = 0.0;
    // When the bot set out for the current target.
    double progressSince_ = 0.0;
    double insideSince_ = -1.0;

    std::optional<engine::Vector3> retreatTo_;
    double retreatUntil_ = 0.0;

    std::vector<SkippedPiece> skipped_;
};
