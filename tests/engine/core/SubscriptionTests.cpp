/*
 * Checks what ends a subscription and what does not: Dispose on any copy of its handle, the end of
 * the source stream, or the end of an owner that holds it. The tests mostly subscribe to a local
 * Subject, end something, then read the outcome from the handle with IsDisposed and from the
 * source with HasObservers. Inner braces fix the order of destruction, so moving a declaration
 * across them changes what is being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Subscription.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

TEST(SubscriptionDispose, RemovesTheObserverForEveryCopyAndIsHarmlessWhenRepeated) {
    Subject<int> subject;
    std::vector<int> received;
    const Subscription subscription = subject.Subscribe([&](int v) { received.push_back(v); });
    const Subscription copy = subscription;  // NOLINT(performance-unnecessary-copy-initialization)

    subject.OnNext(1);
    copy.Dispose();
    subject.OnNext(2);
    // The copy has already ended the shared subscription, so this call and the next are the
    // repeats that must do nothing.
    subscription.Dispose();
    copy.Dispose();

    EXPECT_EQ(received, std::vector<int>{1});
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubscriptionDispose, DefaultHandleReadsDisposedAndDisposesNothing) {
    const Subscription none;
    EXPECT_TRUE(none.IsDisposed());
    none.Dispose();
}

TEST(SubscriptionLifetime, DroppingTheHandleKeepsTheSubscription) {
    Subject<int> subject;
    int received = 0;
    {
        // The returned handle is a temporary that dies at the semicolon. If its destructor
        // unsubscribed, received would stay 0.
        subject.Subscribe([&](int) { ++received; });
    }
    subject.OnNext(1);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(subject.HasObservers());
}

// A handle kept by a component may outlive the stream it listened to (and the other way round);
// neither order may touch freed memory, and the handle then reads as disposed.
TEST(SubscriptionLifetime, HandleOutlivesItsSource) {
    Subscription onSubject;
    Subscription onOperator;
    Subscription onProperty;
    {
        Subject<int> subject;
        ReactiveProperty<int> property(3);
        onSubject = subject.Subscribe([](int) {});
        // This handle hangs on a chain, so the end of the subject has to reach it through the
        // Where operator.
        onOperator = subject.Where([](int v) { return v > 0; }).Subscribe([](int) {});
        onProperty = property.Subscribe([](int) {});
    }
    for (const Subscription& handle : {onSubject, onOperator, onProperty}) {
        EXPECT_TRUE(handle.IsDisposed());
        handle.Dispose();
    }
}

// Subscriptions are often captured by callbacks of other subscriptions; releasing the callback
// when the subscription ends is what breaks such cycles.
TEST(SubscriptionLifetime, CallbackCapturesAreReleasedWhenTheSubscriptionEnds) {
    auto tokenOfDisposed = std::make_shared<int>(0);
    auto tokenOfSourceGone = std::make_shared<int>(0);
    Subscription keptAfterSourceGone;
    Subject<int> subject;
    const Subscription disposed = subject.Subscribe([tokenOfDisposed](int) {});
    {
        Subject<int> shortLived;
        keptAfterSourceGone = shortLived.Subscribe([tokenOfSourceGone](int) {});
        // Two owners: the local token and the copy captured by the stored callback. The count
        // drops back to 1 only when that callback is destroyed.
        EXPECT_EQ(tokenOfSourceGone.use_count(), 2);
    }
    disposed.Dispose();

    // Both handles are still in scope here, so a count of 1 also shows that a handle does not keep
    // the callback alive.
    EXPECT_EQ(tokenOfDisposed.use_count(), 1);
    EXPECT_EQ(tokenOfSourceGone.use_count(), 1);
}

TEST(CompositeDisposableOwnership, DisposesWhatItHoldsAndAnythingAddedLater) {
    Subject<int> subject;
    CompositeDisposable owner;
    owner.Add(subject.Subscribe([](int) {}));
    owner.Add(subject.Subscribe([](int) {}));
    EXPECT_EQ(owner.Count(), 2u);

    owner.Dispose();
    EXPECT_FALSE(subject.HasObservers());

    // An owner that was already disposed ends a late arrival at once instead of holding on to it.
    const Subscription late = subject.Subscribe([](int) {});
    owner.Add(late);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
    owner.Dispose();
}

TEST(CompositeDisposableOwnership, DisposesOnDestruction) {
    Subject<int> subject;
    {
        CompositeDisposable owner;
        subject.Subscribe([](int) {}).AddTo(owner);
    }
    EXPECT_FALSE(subject.HasObservers());
}

TEST(CompositeDisposableOwnership, CountsOnlySubscriptionsStillLive) {
    CompositeDisposable owner;
    Subject<int> kept;
    kept.Subscribe([](int) {}).AddTo(owner);
    {
        // This subject ends before the owner is counted, so its entry no longer counts and the
        // result is 1, not 2.
        Subject<int> gone;
        gone.Subscribe([](int) {}).AddTo(owner);
    }
    EXPECT_EQ(owner.Count(), 1u);
}

// The least an owner needs for AddTo here: a Disposables() method that gives access to its
// CompositeDisposable.
struct FakeOwner {
    CompositeDisposable& Disposables() { return disposables; }
    CompositeDisposable disposables;
};

TEST(SubscriptionAddTo, TiesTheSubscriptionToAnOwnerWithDisposables) {
    Subject<int> subject;
    auto owner = std::make_unique<FakeOwner>();
    const Subscription byReference = subject.Subscribe([](int) {}).AddTo(*owner);
    const Subscription byPointer = subject.Subscribe([](int) {}).AddTo(owner.get());
    EXPECT_FALSE(byReference.IsDisposed());

    // Destroying the owner destroys its CompositeDisposable, which disposes both subscriptions;
    // the two handles outside only observe that.
    owner.reset();

    EXPECT_TRUE(byReference.IsDisposed());
    EXPECT_TRUE(byPointer.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubscriptionAddTo, NullOwnerDisposesAtOnce) {
    Subject<int> subject;
    FakeOwner* none = nullptr;
    const Subscription subscription = subject.Subscribe([](int) {}).AddTo(none);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubscriptionCombine, DisposesAllPartsAndReadsDisposedWhenAllPartsEnded) {
    Subject<int> a;
    Subject<int> b;
    const Subscription both =
        Subscription::Combine({a.Subscribe([](int) {}), b.Subscribe([](int) {})});
    both.Dispose();
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());

    // The combined handle is never disposed itself in this half. Its single part ends with the
    // subject, and that alone must make it read as disposed.
    Subscription parts;
    {
        Subject<int> c;
        parts = Subscription::Combine({c.Subscribe([](int) {})});
        EXPECT_FALSE(parts.IsDisposed());
    }
    EXPECT_TRUE(parts.IsDisposed());
}

}  // namespace
}  // namespace engine
