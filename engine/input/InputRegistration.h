#pragma once

namespace engine {

// Registers InputReader and the operations event lists may call on it: InputReader.SetMove
// and ClearMoveOverride.
void RegisterInputComponents();

}  // namespace engine
