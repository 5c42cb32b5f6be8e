/*
 * Brackets GL commands with a time-elapsed query from a ring and turns finished results into
 * milliseconds. Begin and End share the slot at next_, which End moves on; pending_ marks slots
 * whose result Collect has yet to fetch. Initialize comes first, as Begin skips a slot without a
 * query.
 */
#include "engine/backends/gl/GlFrameTimer.h"

namespace engine {

void GlFrameTimer::Initialize(GlObjectCounter& counter) {
    for (GlObject& query : queries_) {
        query = GlObject(GlObjectKind::Query, counter);
    }
    pending_.fill(false);
}

void GlFrameTimer::Release() {
    if (active_) {
        glEndQuery(GL_TIME_ELAPSED);
        active_ = false;
    }
    for (GlObject& query : queries_) {
        query.Release();
    }
    pending_.fill(false);
}

void GlFrameTimer::Begin() {
    const std::size_t slot = next_;
    // Still waiting for this query's result: skip timing this frame rather than stall.
    if (!queries_[slot].IsValid() || pending_[slot]) {
        // active_ stays false, so the matching End does nothing and the same slot is tried next
        // time.
        return;
    }
    glBeginQuery(GL_TIME_ELAPSED, queries_[slot].Id());
    active_ = true;
}

void GlFrameTimer::End() {
    if (!active_) {
        return;
    }
    glEndQuery(GL_TIME_ELAPSED);
    active_ = false;
    pending_[next_] = true;
    issued_[next_] = ++serial_;
    next_ = (next_ + 1) % kQueries;
}

std::optional<double> GlFrameTimer::Collect() {
    std::optional<double> newest;
    std::uint64_t newestSerial = 0;
    for (std::size_t slot = 0; slot < kQueries; ++slot) {
        if (!pending_[slot]) {
            continue;
        }
        GLint available = GL_FALSE;
        glGetQueryObjectiv(queries_[slot].Id(), GL_QUERY_RESULT_AVAILABLE, &available);
        if (available != GL_TRUE) {
            continue;
        }
        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64v(queries_[slot].Id(), GL_QUERY_RESULT, &nanoseconds);
        pending_[slot] = false;
        // Slot order is not issue order once the ring wraps: with serials 4, 2 and 3 in slots 0 to
        // 2, slot 0 wins.
        if (issued_[slot] > newestSerial) {
            newestSerial = issued_[slot];
            newest = static_cast<double>(nanoseconds) / 1.0e6;
        }
    }
    return newest;
}

}  // namespace engine
