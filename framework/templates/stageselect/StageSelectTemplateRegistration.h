#pragma once

namespace OrvFramework::Fw {

// The sample stage-select screen's components and the operations its scene wires.
void RegisterStageSelectTemplateComponents();

}  // namespace OrvFramework::Fw
