#pragma once

#include <string_view>
#include <vector>

#include "framework/fw/ManagerBase.h"

// Keeps the one piece of progress that outlives a run: the number of the stage to play. It is
// read from the preference file once, when the context initialises the manager, and every
// change is written back at once, so a run that ends anywhere after a change starts the next
// time from the new number.
class StageManager : public OrvFramework::Fw::ManagerBase {
    ORV_COMPONENT(StageManager)

  public:
    StageManager() = default;

    // StageManager only.
    std::vector<OrvFramework::Fw::ManagerType> GetInstanceTypes() override;
    // Restores the stored stage number (0 when none is stored); the context is not used.
    void Initialize(OrvFramework::Fw::Context& context) override;

    int stageId() const { return _stageId; }
    // Sets the number and writes it to the preference file before returning.
    void SetStageId(int stageId);
    // One stage further. The number stops at the largest int rather than wrapping negative.
    void SetNextStageId();
    // Stages advanced in this run (not stored).
    int stagesCleared() const { return stagesCleared_; }

  private:
    static constexpr std::string_view KeyPrefix = "TARNVALE";
    static constexpr std::string_view CurrentStageIdKey = "TARNVALECURRENT_STAGE_ID";
    static_assert(CurrentStageIdKey.substr(0, KeyPrefix.size()) == KeyPrefix &&
                      CurrentStageIdKey.substr(KeyPrefix.size()) == "CURRENT_STAGE_ID",
                  "the stage key is the prefix followed directly by CURRENT_STAGE_ID");

    int _stageId = 0;
    int stagesCleared_ = 0;
};
