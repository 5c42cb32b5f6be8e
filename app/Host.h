#pragma once

namespace app {

// What the frame loop needs from the program's surroundings. The headless host has nothing to
// show; a window host pumps its events and presents here.
class Host {
  public:
    virtual ~Host() = default;

    virtual bool Headless() const = 0;
    // Handles the surroundings' events before a frame; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Shows the frame just run.
    virtual void Present() = 0;
};

}  // namespace app
