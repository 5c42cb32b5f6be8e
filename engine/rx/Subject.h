#pragma once

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine {

// A stream its owner pushes values into. A subscriber receives only what is sent after it
// subscribed. Once completed, the subject sends nothing more, and a new subscriber receives
// only the completion, at once.
//
// Destroying the subject ends its subscriptions without a completion; an observable taken
// from it stays a valid handle that sends nothing.
template <class T>
class Subject : public detail::ObservableOperators<Subject<T>, T> {
  public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    ~Subject() { core_->Close(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Sends synchronously, in subscription order. Ignored once completed.
    void OnNext(const T& value) { core_->Send(value); }
    void OnCompleted() { core_->Complete(); }

    bool HasObservers() const { return core_->HasObservers(); }
    bool IsCompleted() const { return core_->IsCompleted(); }

    Observable<T> AsObservable() const { return Observable<T>(core_); }

  private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace engine
