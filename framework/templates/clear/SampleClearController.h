#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/RoulettePosition.h"

namespace engine {
class Text;
}

namespace OrvFramework::Fw {
class Meter;
}

// The sample clear screen: a needle sweeps the meter back and forth (2 s a sweep) from the
// screen's first frame, and the bonus text shows the multiplier under it. The stop button
// freezes the needle and the text for good. The reward buttons apply nothing; they only write
// their log lines (kRewardLine, kBonusRewardLine).
//
// The multiplier is the entry of the bonus rates that the lottery picks for the needle's
// position, written in the general number format of the process's numeric locale ("1.5",
// "3"). A pick of no entry leaves the text as it was.
//
// File fields: "_meter", "_bonusText". Event lists call "StopRoulette", "GetReward" and
// "GetBonusReward".
class SampleClearController final : public engine::Behaviour {
    ORV_COMPONENT(SampleClearController)

  public:
    static constexpr const char* kRewardLine = "SampleClearController: reward taken";
    static constexpr const char* kBonusRewardLine = "SampleClearController: bonus reward taken";

    SampleClearController();

    // Stops the needle where it is, then takes the bonus reward.
    void StopRoulette();
    void GetReward();
    void GetBonusReward();

    // The text of the rate at `index`, or nothing when the index names no rate.
    static std::optional<std::string> RateText(const std::vector<float>& rates, int index);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

  private:
    void ShowRate(int index);

    engine::Ref<OrvFramework::Fw::Meter> _meter;
    std::optional<OrvFramework::Fw::RoulettePosition> _roulette;
    engine::Ref<engine::Text> _bonusText;
    std::vector<float> _bonusRates;
    std::vector<int> _bonusWeights;
    int shownRateIndex_ = -1;  // the pick the text was last written for
};
