#include "engine/core/LazyCancellationSource.h"

namespace engine {

void LazyCancellationSource::Cancel() {
    cancelled_ = true;
    if (source_) {
        source_->Cancel();
    }
}

CancellationToken LazyCancellationSource::Token() const {
    if (!source_) {
        source_.emplace();
        if (cancelled_) {
            source_->Cancel();
        }
    }
    return source_->Token();
}

}  // namespace engine
