#pragma once

#include <optional>

#include "engine/core/CancellationSource.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// A cancellation source that allocates its shared state only when a token is first asked for.
// Every component and scene object owns one for its destruction, yet few of them are ever
// asked for a token; the others cost no allocation.
//
// Main thread only: the first Token() creates the state, and that is not safe to race with
// Cancel(). A token asked for after Cancel() is already cancelled.
class LazyCancellationSource {
  public:
    LazyCancellationSource() = default;
    LazyCancellationSource(const LazyCancellationSource&) = delete;
    LazyCancellationSource& operator=(const LazyCancellationSource&) = delete;

    void Cancel();
    bool IsCancellationRequested() const { return cancelled_; }
    CancellationToken Token() const;

  private:
    mutable std::optional<CancellationSource> source_;
    bool cancelled_ = false;
};

}  // namespace engine
