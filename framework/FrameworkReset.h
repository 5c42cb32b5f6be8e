#pragma once

namespace OrvFramework {

// Brings the framework's process-wide state back to a fresh run: the preference store forgets
// its values (they are on disk), the platform bridge drops its shared state, web addresses are
// recorded in the log only again, and every installed service goes. For tests, and a host that
// begins a second run in one process.
void ResetFrameworkState();

}  // namespace OrvFramework
