#pragma once

#include <memory>

#include "engine/core/CancellationToken.h"

namespace engine {

// Owns the right to cancel the tokens it hands out. Components and scene objects each own one
// and cancel it when they are destroyed.
//
// Destroying a source cancels it: once the source is gone nothing could ever cancel its tokens,
// and the waits bound to them belong to an owner that no longer exists.
class CancellationSource {
  public:
    CancellationSource();
    ~CancellationSource();
    CancellationSource(CancellationSource&& other) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    // Safe from any thread; cancelling twice is harmless. Waits notice at their next check.
    void Cancel();
    bool IsCancellationRequested() const;
    // A moved-from source hands out tokens that never cancel.
    CancellationToken Token() const;

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
