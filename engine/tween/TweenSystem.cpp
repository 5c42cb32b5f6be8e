#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GoneOrGoing.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct TweenRecord {
    std::uint64_t serial = 0;  // 0: the slot is free
    TweenProperty property = TweenProperty::LocalX;
    Ref<Component> target;
    Vector4 from{0.0f};
    Vector4 to{0.0f};
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = kDefaultEase;
    bool snapping = false;
    std::int64_t frameMade = 0;
    std::function<void()> onComplete;
};

// A running tween in the order tweens were made; an entry whose slot has since been freed (or
// taken by a newer tween) is stale and swept at the next pass.
struct RunningEntry {
    std::uint32_t slot;
    std::uint64_t serial;
};

struct TweenState {
    std::vector<TweenRecord> records;
    std::vector<std::uint32_t> freeSlots;
    std::vector<RunningEntry> order;
};

TweenState& State() {
    static TweenState state;
    return state;
}

// Outlives resets, so a handle kept from before a reset never names a newer tween.
std::uint64_t g_lastSerial = 0;

bool IsCurrent(const TweenState& state, std::uint32_t slot, std::uint64_t serial) {
    return serial != 0 && slot < state.records.size() && state.records[slot].serial == serial;
}

Vector4 Snapped(const TweenRecord& record, Vector4 value) {
    if (!record.snapping || !TweenPropertySnaps(record.property)) {
        return value;
    }
    return {std::round(value.x), std::round(value.y), std::round(value.z), std::round(value.w)};
}

Vector4 ValueAt(const TweenRecord& record) {
    const float eased = EasedProgress(record.ease, record.elapsed / record.duration);
    return record.from + (record.to - record.from) * eased;
}

void Free(TweenState& state, std::uint32_t slot) {
    TweenRecord& record = state.records[slot];
    record.serial = 0;
    record.target = nullptr;
    record.onComplete = nullptr;
    state.freeSlots.push_back(slot);
}

void RunCallback(const std::function<void()>& callback, const std::string& objectName) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("Tween.OnComplete: ") + error.what(), objectName);
    }
}

// Writes the end value and runs the callback after the slot is free, so the callback may
// start, kill or complete tweens (this one reads inactive by then).
void Finish(TweenState& state, std::uint32_t slot) {
    TweenRecord& record = state.records[slot];
    const std::function<void()> callback = std::move(record.onComplete);
    Component* target = record.target.Get();
    const bool reachable = !IsGoneOrGoing(target);
    if (reachable) {
        WriteTweenProperty(record.property, *target, Snapped(record, record.to));
    }
    Free(state, slot);
    if (reachable) {
        RunCallback(callback, target->Owner().Name());
    }
}

std::uint32_t TakeSlot(TweenState& state) {
    if (!state.freeSlots.empty()) {
        const std::uint32_t slot = state.freeSlots.back();
        state.freeSlots.pop_back();
        return slot;
    }
    state.records.emplace_back();
    return static_cast<std::uint32_t>(state.records.size() - 1);
}

// Advances one tween; false when it has ended (and its slot is free).
bool Advance(TweenState& state, std::uint32_t slot, float step) {
    TweenRecord& record = state.records[slot];
    Component* target = record.target.Get();
    if (IsGoneOrGoing(target)) {
        Free(state, slot);
        return false;
    }
    record.elapsed += step;
    if (record.elapsed >= record.duration) {
        Finish(state, slot);
        return false;
    }
    WriteTweenProperty(record.property, *target, Snapped(record, ValueAt(record)));
    return true;
}

}  // namespace

Tween TweenSystem::Start(TweenProperty property, Component& target, Vector4 to, float duration,
                         TweenOptions options) {
    if (IsGoneOrGoing(&target)) {
        return {};
    }
    TweenState& state = State();
    const std::uint32_t slot = TakeSlot(state);
    TweenRecord& record = state.records[slot];
    record.serial = ++g_lastSerial;
    record.property = property;
    record.target = &target;
    record.from = ReadTweenProperty(property, target);
    record.to = to;
    record.duration = duration;
    record.elapsed = 0.0f;
    record.ease = options.ease;
    record.snapping = options.snapping;
    record.frameMade = Time::FrameCount();
    record.onComplete = std::move(options.onComplete);
    if (!(duration > 0.0f)) {
        Finish(state, slot);
        return {};
    }
    state.order.push_back({slot, record.serial});
    return Tween(slot, record.serial);
}

void TweenSystem::RunUpdatePhase() {
    TweenState& state = State();
    const float step = Time::DeltaTime();
    const std::int64_t frame = Time::FrameCount();
    // Callbacks may make tweens (appended, and skipped as made this frame) or end others (left
    // stale); the entries are compacted in place as they are read.
    std::size_t kept = 0;
    for (std::size_t read = 0; read < state.order.size(); ++read) {
        const RunningEntry entry = state.order[read];
        if (!IsCurrent(state, entry.slot, entry.serial)) {
            continue;
        }
        if (state.records[entry.slot].frameMade == frame || Advance(state, entry.slot, step)) {
            state.order[kept++] = entry;
        }
    }
    state.order.resize(std::min(kept, state.order.size()));
}

std::size_t TweenSystem::RunningCount() {
    // Every slot is either free or holds a running tween.
    const TweenState& state = State();
    return state.records.size() - state.freeSlots.size();
}

void TweenSystem::Reset() {
    TweenState& state = State();
    state.records.clear();
    state.freeSlots.clear();
    state.order.clear();
}

bool TweenSystem::IsActive(const Tween& tween) {
    return IsCurrent(State(), tween.slot_, tween.serial_);
}

void TweenSystem::Kill(const Tween& tween) {
    TweenState& state = State();
    if (IsCurrent(state, tween.slot_, tween.serial_)) {
        Free(state, tween.slot_);
    }
}

void TweenSystem::Complete(const Tween& tween) {
    TweenState& state = State();
    if (IsCurrent(state, tween.slot_, tween.serial_)) {
        Finish(state, tween.slot_);
    }
}

bool Tween::IsActive() const {
    return TweenSystem::IsActive(*this);
}

void Tween::Kill() {
    TweenSystem::Kill(*this);
}

void Tween::Complete() {
    TweenSystem::Complete(*this);
}

}  // namespace engine
