#pragma once

namespace OrvFramework::Fw {

// The tab pages' components and the operations scene wiring may call on them.
void RegisterTabPageComponents();

}  // namespace OrvFramework::Fw
