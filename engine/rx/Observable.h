#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Subscription.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "engine/rx/detail/FunctionSource.h"
#include "engine/rx/detail/Source.h"
#include "engine/time/Time.h"

namespace engine {

// A stream of values of type T. A cheap value type: copies share one source. Operators build
// new observables and subscribe to their source only when they themselves are subscribed to,
// once per subscriber (a Skip counts per subscriber, a Sample keeps a clock per subscriber).
// A default-constructed observable never sends anything. Like the rest of the reactive
// library it is for the main thread only.
template <class T>
class Observable {
  public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<detail::Source<T>> source) : source_(std::move(source)) {}

    // An observable that runs `subscribe` for each new subscriber.
    static Observable Create(std::function<Subscription(Observer<T>)> subscribe) {
        return Observable(std::make_shared<detail::FunctionSource<T>>(std::move(subscribe)));
    }

    Subscription Subscribe(Observer<T> observer) const {
        if (!source_) {
            return Subscription{};
        }
        if (!observer.onNext) {
            observer.onNext = [](const T&) {};
        }
        if (!observer.onCompleted) {
            observer.onCompleted = [] {};
        }
        return source_->Subscribe(std::move(observer));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), {}});
    }
    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    const Observable& AsObservable() const { return *this; }

    // Only the values for which predicate(value) holds.
    template <class Predicate>
    Observable Where(Predicate predicate) const;

    // selector(value) for each value.
    template <class Selector>
    auto Select(Selector selector) const
        -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>>;

    // All but the first `count` values each subscriber would receive.
    Observable Skip(int count) const;

    // The latest value, at most once per `seconds` of game time; see the definition for the
    // exact rule.
    Observable Sample(float seconds) const;

  private:
    std::shared_ptr<detail::Source<T>> source_;
};

namespace detail {

// The every-frame stream, declared here so that Sample need not include FrameStreams.
Observable<Unit> EveryUpdateStream();

template <class T>
struct SampleState {
    Observer<T> downstream;
    std::optional<T> latest;
    bool hasNew = false;
    bool ended = false;
    float elapsed = 0.0f;
    std::int64_t subscribedFrame = 0;
    Subscription source;
    Subscription ticker;
};

// Gives the operator members to the types that are not Observable but can act as one
// (subjects and properties), by way of their AsObservable().
template <class Derived, class T>
class ObservableOperators {
  public:
    Subscription Subscribe(Observer<T> observer) const {
        return Self().AsObservable().Subscribe(std::move(observer));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return Self().AsObservable().Subscribe(std::move(onNext));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted) const {
        return Self().AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }
    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        return Self().AsObservable().Where(std::move(predicate));
    }
    template <class Selector>
    auto Select(Selector selector) const {
        return Self().AsObservable().Select(std::move(selector));
    }
    Observable<T> Skip(int count) const { return Self().AsObservable().Skip(count); }
    Observable<T> Sample(float seconds) const { return Self().AsObservable().Sample(seconds); }

  private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace detail

template <class T>
template <class Predicate>
Observable<T> Observable<T>::Where(Predicate predicate) const {
    return Create([upstream = *this, predicate](Observer<T> downstream) {
        return upstream.Subscribe(
            Observer<T>{[predicate, onNext = std::move(downstream.onNext)](const T& value) mutable {
                            if (predicate(value)) {
                                onNext(value);
                            }
                        },
                        std::move(downstream.onCompleted)});
    });
}

template <class T>
template <class Selector>
auto Observable<T>::Select(Selector selector) const
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> {
    using Result = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    static_assert(!std::is_void_v<Result>, "a selector must return a value");
    return Observable<Result>::Create([upstream = *this, selector](Observer<Result> downstream) {
        return upstream.Subscribe(
            Observer<T>{[selector, onNext = std::move(downstream.onNext)](const T& value) mutable {
                            onNext(selector(value));
                        },
                        std::move(downstream.onCompleted)});
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    if (count <= 0) {
        return *this;
    }
    return Create([upstream = *this, count](Observer<T> downstream) {
        return upstream.Subscribe(Observer<T>{
            [remaining = count, onNext = std::move(downstream.onNext)](const T& value) mutable {
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                onNext(value);
            },
            std::move(downstream.onCompleted)});
    });
}

// The sampler's rule, checked once per frame on the every-frame stream (after the components'
// per-frame update), counting from the frame after the subscription:
//   - a frame whose game step (Time::DeltaTime) is 0 does nothing, so a time scale of 0 keeps
//     the sampler silent and its clock still;
//   - otherwise elapsed += step, and when elapsed >= seconds the sampler ticks once: elapsed
//     drops by every whole period it holds (several periods in one long frame make one tick,
//     and the phase is kept), and if a value arrived since the last emission, the latest one
//     is sent. Earlier values of that interval are dropped. A tick with nothing new sends
//     nothing, so a value after a long silence still waits for the next tick.
//   - seconds <= 0 ticks at every frame with a positive step.
// Completion of the source is passed on at once; a value still waiting for its tick is dropped.
// The sampler stops by itself when its source is destroyed.
template <class T>
Observable<T> Observable<T>::Sample(float seconds) const {
    return Create([upstream = *this, seconds](Observer<T> downstream) {
        auto state = std::make_shared<detail::SampleState<T>>();
        state->downstream = std::move(downstream);
        state->subscribedFrame = Time::FrameCount();
        state->source = upstream.Subscribe(
            [state](const T& value) {
                if (state->ended) {
                    return;
                }
                state->latest = value;
                state->hasNew = true;
            },
            [state] {
                if (state->ended) {
                    return;
                }
                state->ended = true;
                state->ticker.Dispose();
                state->downstream.onCompleted();
            });
        if (state->ended) {
            return Subscription{};
        }
        state->ticker = detail::EveryUpdateStream().Subscribe([state, seconds](const Unit&) {
            detail::SampleState<T>& s = *state;
            if (s.ended) {
                return;
            }
            if (s.source.IsDisposed()) {
                s.ended = true;
                s.ticker.Dispose();
                return;
            }
            const float step = Time::DeltaTime();
            if (Time::FrameCount() == s.subscribedFrame || step <= 0.0f) {
                return;
            }
            s.elapsed += step;
            if (s.elapsed < seconds) {
                return;
            }
            s.elapsed = seconds > 0.0f ? std::fmod(s.elapsed, seconds) : 0.0f;
            if (!s.hasNew) {
                return;
            }
            s.hasNew = false;
            s.downstream.onNext(*s.latest);
        });
        return Subscription::Combine({state->source, state->ticker});
    });
}

}  // namespace engine
