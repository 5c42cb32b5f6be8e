#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/RingBuffer.h"

namespace engine {

// Anything that offers itself as an Observable: observables, subjects, properties, views.
template <class X>
concept ObservableLike = requires(const X& x) {
    typename std::decay_t<decltype(x.AsObservable())>::ValueType;
};

template <ObservableLike X>
using ObservableValueOf =
    typename std::decay_t<decltype(std::declval<const X&>().AsObservable())>::ValueType;

namespace detail {

// Pairs the i-th values of two streams. Whichever side runs ahead is buffered; the pairing ends
// (and completes downstream) as soon as one side has completed and nothing of it is left
// buffered, since no further pair can then be formed.
template <class A, class B, class Selector>
class ZipState {
  public:
    using Result = std::decay_t<std::invoke_result_t<Selector&, const A&, const B&>>;

    ZipState(Observer<Result> downstream, Selector selector)
        : downstream_(std::move(downstream)), selector_(std::move(selector)) {}

    void OnFirst(const A& value) {
        if (ended_) {
            return;
        }
        if (seconds_.Empty()) {
            firsts_.Push(value);
            return;
        }
        const B partner = seconds_.PopFront();
        downstream_.onNext(selector_(value, partner));
        if (secondDone_ && seconds_.Empty()) {
            End();
        }
    }

    void OnSecond(const B& value) {
        if (ended_) {
            return;
        }
        if (firsts_.Empty()) {
            seconds_.Push(value);
            return;
        }
        const A partner = firsts_.PopFront();
        downstream_.onNext(selector_(partner, value));
        if (firstDone_ && firsts_.Empty()) {
            End();
        }
    }

    void OnFirstCompleted() {
        firstDone_ = true;
        if (!ended_ && firsts_.Empty()) {
            End();
        }
    }

    void OnSecondCompleted() {
        secondDone_ = true;
        if (!ended_ && seconds_.Empty()) {
            End();
        }
    }

    bool Ended() const { return ended_; }

    Subscription first;
    Subscription second;

  private:
    void End() {
        ended_ = true;
        first.Dispose();
        second.Dispose();
        firsts_.Clear();
        seconds_.Clear();
        downstream_.onCompleted();
    }

    Observer<Result> downstream_;
    Selector selector_;
    RingBuffer<A> firsts_;
    RingBuffer<B> seconds_;
    bool firstDone_ = false;
    bool secondDone_ = false;
    bool ended_ = false;
};

}  // namespace detail

// selector(a_i, b_i) for the i-th values a_i of `first` and b_i of `second`. Completes when
// either side has completed and its buffered values are used up.
template <ObservableLike First, ObservableLike Second, class Selector>
auto Zip(const First& first, const Second& second, Selector selector) {
    using A = ObservableValueOf<First>;
    using B = ObservableValueOf<Second>;
    using State = detail::ZipState<A, B, Selector>;
    using Result = typename State::Result;
    return Observable<Result>::Create([a = Observable<A>(first.AsObservable()),
                                       b = Observable<B>(second.AsObservable()),
                                       selector](Observer<Result> downstream) {
        auto state = std::make_shared<State>(std::move(downstream), selector);
        state->first = a.Subscribe([state](const A& value) { state->OnFirst(value); },
                                   [state] { state->OnFirstCompleted(); });
        if (state->Ended()) {
            state->first.Dispose();
            return Subscription{};
        }
        state->second = b.Subscribe([state](const B& value) { state->OnSecond(value); },
                                    [state] { state->OnSecondCompleted(); });
        if (state->Ended()) {
            state->first.Dispose();
            state->second.Dispose();
        }
        return Subscription::Combine({state->first, state->second});
    });
}

// The pairs (a_i, b_i) of the i-th values of both streams.
template <ObservableLike First, ObservableLike Second>
auto Zip(const First& first, const Second& second) {
    using A = ObservableValueOf<First>;
    using B = ObservableValueOf<Second>;
    return Zip(first, second, [](const A& a, const B& b) { return std::pair<A, B>(a, b); });
}

}  // namespace engine
