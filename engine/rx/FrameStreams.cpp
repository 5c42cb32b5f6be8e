/*
 * Keeps one process-wide subject core behind the every-frame stream, so subscribing, firing and
 * resetting all act on the same observer list.
 */
#include "engine/rx/FrameStreams.h"

#include <memory>

#include "engine/rx/detail/SubjectCore.h"

namespace engine {
namespace {

const std::shared_ptr<detail::SubjectCore<Unit>>& UpdateCore() {
    static const auto core = std::make_shared<detail::SubjectCore<Unit>>();
    return core;
}

}  // namespace

Observable<Unit> FrameStreams::EveryUpdate() {
    return Observable<Unit>(UpdateCore());
}

void FrameStreams::FireUpdate() {
    UpdateCore()->Send(Unit{});
}

void FrameStreams::Reset() {
    // Clear rather than Close: a closed core refuses later subscribers, and this static one is
    // never replaced.
    UpdateCore()->Clear();
}

bool FrameStreams::HasObservers() {
    return UpdateCore()->HasObservers();
}

Observable<Unit> detail::EveryUpdateStream() {
    return FrameStreams::EveryUpdate();
}

}  // namespace engine
