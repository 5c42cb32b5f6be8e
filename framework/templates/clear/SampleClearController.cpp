/*
 * Runs a roulette whose position drives both the meter and the bonus text. OnFirstFrame creates
 * it, and each OnUpdate ticks it, moves the needle and passes the picked index to ShowRate.
 */
#include "framework/templates/clear/SampleClearController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/fw/EventNumber.h"
#include "framework/fw/LotteryLogic.h"
#include "framework/templates/clear/Meter.h"

using OrvFramework::Fw::LotteryLogic;
using OrvFramework::Fw::Meter;
using OrvFramework::Fw::RoulettePosition;

namespace {

constexpr float kSweepSeconds = 2.0f;

}  // namespace

// The two lists run in parallel: an index picked from the weights is looked up in the rates, so
// they must keep the same length.
SampleClearController::SampleClearController()
    : _bonusRates{1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f}, _bonusWeights{1, 1, 1, 1, 1, 1, 1} {}

void SampleClearController::StopRoulette() {
    // Empty until OnFirstFrame has run; a stop before that only writes the bonus line.
    if (_roulette.has_value()) {
        _roulette->Stop();
    }
    GetBonusReward();
}

void SampleClearController::GetReward() {
    engine::Log::Plain(kRewardLine, Owner().Name());
}

void SampleClearController::GetBonusReward() {
    engine::Log::Plain(kBonusRewardLine, Owner().Name());
}

std::optional<std::string> SampleClearController::RateText(const std::vector<float>& rates,
                                                           int index) {
    // The sign is tested first, since a negative index cast to size_t would turn into a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= rates.size()) {
        return std::nullopt;
    }
    // The general format of the process's numeric locale, as event figures are written.
    return OrvFramework::Fw::FormatEventNumber(rates[static_cast<std::size_t>(index)]);
}

void SampleClearController::Fields(engine::FieldVisitor& v) {
    v("_meter", _meter);
    v("_bonusText", _bonusText);
}

void SampleClearController::OnFirstFrame() {
    _roulette.emplace(kSweepSeconds, true);
    _roulette->Play(false);
}

void SampleClearController::OnUpdate() {
    // Read without a check, so OnFirstFrame must have run before the first update.
    _roulette->Tick(engine::Time::DeltaTime());
    const float position = _roulette->GetPosition();
    if (Meter* meter = _meter.Get()) {
        meter->SetValue(position);
    }
    ShowRate(LotteryLogic::PickIndex(_bonusWeights, position));
}

// The rates and weights are fixed once the screen runs, so the same pick shows the same text:
// it is formatted again only when the pick moves.
void SampleClearController::ShowRate(int index) {
    engine::Text* text = _bonusText.Get();
    // A missing text returns before the index is stored, so a text that appears later is still
    // written.
    if (text == nullptr || index == shownRateIndex_) {
        return;
    }
    if (std::optional<std::string> rate = RateText(_bonusRates, index)) {
        text->SetText(std::move(*rate));
    }
    // Stored even when the index names no rate, so the same failed pick is not looked up again
    // each frame.
    shownRateIndex_ = index;
}
