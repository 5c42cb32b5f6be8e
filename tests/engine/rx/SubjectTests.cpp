/*
 * Pins down what a subject does when it sends: subscribers are called in the order they joined,
 * completion is final, and an exception goes back to the sender. Much of it concerns callbacks
 * that change the subject during a dispatch, by adding or disposing subscribers, sending again,
 * completing it or destroying it. A table of such cases shares one test body that sends 1 and then
 * 2 and compares the log. Each case depends on handles being stored in subscription order, because
 * callbacks find them by index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"

namespace engine {
namespace {

TEST(SubjectDelivery, NewSubscriberReceivesOnlyLaterValuesInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> log;
    // Nobody is listening yet and a subject does not keep values, so 0 is lost.
    subject.OnNext(0);
    subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    subject.OnNext(1);
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST(SubjectCompletion, EndsEveryoneAndLateSubscribersReceiveOnlyTheCompletionAtOnce) {
    Subject<int> subject;
    std::vector<std::string> log;
    const Subscription early = subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                                                 [&] { log.push_back("done"); });
    subject.OnNext(1);
    subject.OnCompleted();
    // After completion a further value and a second completion are both ignored, which keeps
    // "done" single in the log.
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "done"}));
    EXPECT_TRUE(early.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_TRUE(subject.IsCompleted());

    log.clear();
    // A late subscriber is told of the completion inside Subscribe, so the log is already filled
    // when the handle comes back disposed.
    const Subscription late = subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                                                [&] { log.push_back("late done"); });
    EXPECT_EQ(log, std::vector<std::string>{"late done"});
    EXPECT_TRUE(late.IsDisposed());
}

TEST(SubjectErrors, AnExceptionFromASubscriberReachesTheSenderAndTheSubjectStaysUsable) {
    Subject<int> subject;
    std::vector<std::string> log;
    const Subscription thrower = subject.Subscribe([&](int v) {
        if (v == 1) {
            throw std::runtime_error("boom");
        }
        log.push_back("t" + std::to_string(v));
    });
    const Subscription after =
        subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });

    // The exception ends the dispatch at the first subscriber, so the second is not called for 1
    // and the log stays empty.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_TRUE(log.empty());

    // The interrupted dispatch must not leave removals deferred forever.
    thrower.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(log, std::vector<std::string>{"a2"});
    after.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

// What a dispatch does when its subscribers change the list while it runs.
struct ReentrancyCase {
    const char* name;
    // Subscribes the observers; each writes "<name><value>" into the log.
    std::function<void(Subject<int>&, std::vector<std::string>&, std::vector<Subscription>&)>
        arrange;
    std::vector<std::string> expected;  // after OnNext(1), then OnNext(2)
    friend void PrintTo(const ReentrancyCase& c, std::ostream* os) { *os << c.name; }
};

// The entry is logged before also runs, so anything that also triggers appears after it. The
// handle joins subs once Subscribe has returned, so the first Logger call fills subs[0], the
// second subs[1], and so on. The callback owns copies of name and also but refers to log.
void Logger(Subject<int>& subject, std::vector<std::string>& log, std::vector<Subscription>& subs,
            const std::string& name, std::function<void(int)> also = {}) {
    subs.push_back(subject.Subscribe([&log, name, also](int v) {
        log.push_back(name + std::to_string(v));
        if (also) {
            also(v);
        }
    }));
}

class SubjectReentrancy : public testing::TestWithParam<ReentrancyCase> {};

// Every case gets a fresh subject and sees the same two sends. The second send shows whether
// changes made during the first one took effect.
TEST_P(SubjectReentrancy, DispatchIsWellDefined) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> log;
    std::vector<Subscription> subs;
    subs.reserve(16);  // callbacks refer to earlier handles by index
    GetParam().arrange(*subject, log, subs);
    subject->OnNext(1);
    subject->OnNext(2);
    EXPECT_EQ(log, GetParam().expected);
}

const ReentrancyCase kReentrancyCases[] = {
    {"SubscriberAddedDuringDispatchWaitsForTheNextOne",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         // The new subscriber joins while 1 is being sent and is skipped for it; its first entry
         // is new2, after a2 and b2. The test for 1 keeps a second one from being added.
         Logger(s, log, subs, "a", [&s, &log, &subs](int v) {
             if (v == 1) {
                 Logger(s, log, subs, "new");
             }
         });
         Logger(s, log, subs, "b");
     },
     {"a1", "b1", "a2", "b2", "new2"}},
    {"SubscriberDisposingItselfIsNotCalledAgain",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         // Index 0 is this subscriber's own handle. Removing it in mid-dispatch must not make the
         // loop skip b, which still logs b1.
         Logger(s, log, subs, "a", [&subs](int) { subs[0].Dispose(); });
         Logger(s, log, subs, "b");
     },
     {"a1", "b1", "b2"}},
    {"LaterSubscriberDisposedDuringDispatchIsNotCalled",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         // Index 1 is b, whose turn has not come when a runs, so b is passed over even for the
         // value being sent.
         Logger(s, log, subs, "a", [&subs](int) { subs[1].Dispose(); });
         Logger(s, log, subs, "b");
         Logger(s, log, subs, "c");
     },
     {"a1", "c1", "a2", "c2"}},
    {"EarlierSubscriberDisposedDuringDispatchKeepsWhatItReceived",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         Logger(s, log, subs, "a");
         // Here a has already logged a1 when b removes it; the removal shows from the next send
         // on.
         Logger(s, log, subs, "b", [&subs](int) { subs[0].Dispose(); });
     },
     {"a1", "b1", "b2"}},
    {"NestedSendReachesEveryoneBeforeTheOuterSendGoesOn",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         // The nested send runs to its end inside a's callback, so a10 and b10 come before b1.
         // Without the test for 1 the callback would send 10 again for each 10 it receives.
         Logger(s, log, subs, "a", [&s](int v) {
             if (v == 1) {
                 s.OnNext(10);
             }
         });
         Logger(s, log, subs, "b");
     },
     {"a1", "a10", "b10", "b1", "a2", "b2"}},
    {"DisposingEveryoneAndSubscribingAgainDuringDispatch",
     [](Subject<int>& s, std::vector<std::string>& log, std::vector<Subscription>& subs) {
         Logger(s, log, subs, "a", [&s, &log, &subs](int v) {
             if (v != 1) {
                 return;
             }
             // Both original subscribers go, b before its turn, and the replacement waits for the
             // next send. The first dispatch therefore logs just a1 and the second just new2.
             subs[0].Dispose();
             subs[1].Dispose();
             Logger(s, log, subs, "new");
         });
         Logger(s, log, subs, "b");
     },
     {"a1", "new2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SubjectReentrancy, testing::ValuesIn(kReentrancyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SubjectReentrancyOwner, SubjectDestroyedByItsOwnSubscriberEndsTheDispatch) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> log;
    subject->Subscribe([&](int) {
        log.emplace_back("a");
        // This destroys the subject while its OnNext is still on the call stack. The dispatch has
        // to stop there: b is not called, and its handle reports that it is disposed.
        subject.reset();
    });
    const Subscription b = subject->Subscribe([&](int) { log.emplace_back("b"); });
    subject->OnNext(1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_TRUE(b.IsDisposed());
}

TEST(SubjectReentrancyOwner, CompletingFromInsideADispatchStopsFurtherValues) {
    Subject<int> subject;
    std::vector<std::string> log;
    subject.Subscribe(
        [&](int v) {
            log.push_back("a" + std::to_string(v));
            // Completion goes out at once, inside the dispatch of 1, so "a done" and "b done"
            // follow a1. The outer dispatch then has nobody left to call, and b1 never appears.
            subject.OnCompleted();
        },
        [&] { log.emplace_back("a done"); });
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); },
                      [&] { log.emplace_back("b done"); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a done", "b done"}));
}

}  // namespace
}  // namespace engine
