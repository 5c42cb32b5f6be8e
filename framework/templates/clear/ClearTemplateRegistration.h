#pragma once

namespace OrvFramework::Fw {

// Registers the clear screen template's components (Meter, SampleClearController) and the
// operations its buttons call: SampleClearController.StopRoulette / GetReward /
// GetBonusReward.
void RegisterClearTemplateComponents();

}  // namespace OrvFramework::Fw
