#pragma once

namespace OrvFramework::Fw {

// The sample shop screen's components and the operations its scene wires.
void RegisterShopTemplateComponents();

}  // namespace OrvFramework::Fw
