#pragma once

#include <coroutine>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GoneOrGoing.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename T = void>
class BoundTask;

namespace detail {

// Wraps whatever a bound coroutine awaits. The component is looked at first when the coroutine
// goes on, so no code after an await runs for a component that is gone or going.
template <typename Inner>
class BoundAwaiter {
  public:
    template <typename Make>
    BoundAwaiter(Make&& make, Ref<const Component> owner)
        : inner_(std::forward<Make>(make)()), owner_(owner) {}

    bool await_ready() { return inner_.await_ready(); }
    template <typename Promise>
    decltype(auto) await_suspend(std::coroutine_handle<Promise> awaiting) {
        return inner_.await_suspend(awaiting);
    }
    decltype(auto) await_resume() {
        if (IsGoneOrGoing(owner_)) {
            throw OperationCanceled();
        }
        return inner_.await_resume();
    }

  private:
    Inner inner_;  // the awaiter itself, or a reference to an awaitable that is its own awaiter
    Ref<const Component> owner_;
};

inline const Component* ComponentOf(const Component& owner) {
    return &owner;
}

template <typename T>
class BoundTaskPromise final : public TaskPromise<T> {
  public:
    // A non-static member coroutine passes its object first; a free coroutine binds to its first
    // parameter, which must then be a component. There is no default constructor, so a coroutine
    // with nothing to bind to does not compile. (g++ 12 hands the object over with a type that
    // neither a requires clause nor the type traits read right, so a plain conversion checks it.)
    template <typename Owner, typename... Parameters>
    BoundTaskPromise(Owner&& owner, Parameters&&...) : owner_(ComponentOf(owner)) {}

    BoundTask<T> get_return_object() noexcept;

    template <typename Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            using Inner = decltype(std::forward<Awaitable>(awaitable).operator co_await());
            return BoundAwaiter<Inner>(
                [&]() -> Inner { return std::forward<Awaitable>(awaitable).operator co_await(); },
                owner_);
        } else {
            return BoundAwaiter<Awaitable&>([&]() -> Awaitable& { return awaitable; }, owner_);
        }
    }

  private:
    Ref<const Component> owner_;
};

}  // namespace detail

// A member coroutine of a component, bound to it by its signature:
//
//     engine::BoundTask<> Splash::Play() { co_await engine::Delay(1.0f); Next(); }
//
// After every await the component is looked at before the coroutine goes on. When it is gone
// or its destruction has begun, the coroutine ends there as cancelled: no error line, its locals
// are destroyed, and a coroutine awaiting it sees OperationCanceled. So code after an await may
// use `this` without a check. Other objects' Refs still need theirs.
//
// The end is an OperationCanceled thrown from the await: a handler that catches it (or
// `catch (...)`) must let it through without touching the component.
//
// Everything else is as Task<T>; a bound task converts to a Task<T> to be held or passed on.
template <typename T>
class [[nodiscard]] BoundTask : public Task<T> {
  public:
    using promise_type = detail::BoundTaskPromise<T>;

  private:
    friend promise_type;
    explicit BoundTask(promise_type& promise) : Task<T>(promise) {}
};

namespace detail {

template <typename T>
BoundTask<T> BoundTaskPromise<T>::get_return_object() noexcept {
    this->SetFrame(std::coroutine_handle<BoundTaskPromise>::from_promise(*this));
    return BoundTask<T>(*this);
}

}  // namespace detail
}  // namespace engine
