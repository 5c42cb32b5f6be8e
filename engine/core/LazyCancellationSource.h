#pragma once

#include <memory>

#include "engine/core/CancellationToken.h"

namespace engine {

// A cancellation source that allocates its shared state only when a token is first asked for.
// Every component and scene object owns one for its destruction, yet few of them are ever
// asked for a token; the others cost no allocation, and the source is no larger than a
// CancellationSource. Destroying it cancels the tokens it handed out.
//
// Main thread only: the first Token() creates the state, and that is not safe to race with
// Cancel(). A token asked for after Cancel() is already cancelled.
class LazyCancellationSource {
  public:
    LazyCancellationSource() = default;
    ~LazyCancellationSource();
    LazyCancellationSource(const LazyCancellationSource&) = delete;
    LazyCancellationSource& operator=(const LazyCancellationSource&) = delete;

    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const;

  private:
    // Null until a token is asked for; after a Cancel() with no token out, the one state that
    // all such sources share, cancelled for good.
    mutable std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
