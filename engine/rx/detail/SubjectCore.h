#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Subscription.h"
#include "engine/rx/Observer.h"
#include "engine/rx/detail/Source.h"

namespace engine::detail {

// The observer list behind subjects, properties and frame streams.
//
// Dispatch walks the list by index up to the length it had when the dispatch began, so an
// observer added meanwhile is not called in that dispatch, and skips observers disposed
// meanwhile. Removal is deferred while any dispatch runs and done by one compaction after the
// outermost one: no copies, so no allocation per dispatch. A callback is released (its captures
// destroyed) only when no dispatch of this list is on the stack, so an observer may dispose
// itself from inside its own callback.
template <class T>
class SubjectCore : public Source<T>, public std::enable_shared_from_this<SubjectCore<T>> {
  public:
    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    ~SubjectCore() override {
        for (auto& node : nodes_) {
            if (node) {
                node->MarkEnded();
            }
        }
        for (auto& node : nodes_) {
            if (node) {
                node->Release();
            }
        }
    }

    // After completion a subscriber receives only the completion, at once; after Close,
    // nothing at all.
    Subscription Subscribe(Observer<T> observer) override {
        if (closed_) {
            return Subscription{};
        }
        if (completed_) {
            if (observer.onCompleted) {
                observer.onCompleted();
            }
            return Subscription{};
        }
        return Subscription(Add(std::move(observer)));
    }

    void Send(const T& value) {
        SendWhile(value, [] { return true; });
    }

    // Sends to the observers in subscription order while keepGoing() holds; it is checked
    // before each observer.
    template <class KeepGoing>
    void SendWhile(const T& value, KeepGoing keepGoing) {
        if (completed_ || closed_) {
            return;
        }
        const auto keepAlive = this->shared_from_this();  // a callback may destroy our owner
        const DispatchScope scope(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count && keepGoing(); ++i) {
            Node* node = nodes_[i].get();
            if (node != nullptr && !node->IsDisposed()) {
                node->Next(value);
            }
        }
    }

    // Sends the completion to every observer, then ends them all.
    void Complete() {
        if (completed_ || closed_) {
            return;
        }
        completed_ = true;
        const auto keepAlive = this->shared_from_this();
        const DispatchScope scope(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = nodes_[i].get();
            if (node != nullptr && !node->IsDisposed()) {
                node->Completed();
            }
        }
        EndAll();
    }

    // Ends every observer without telling them; later subscribers are still accepted.
    void Clear() {
        const auto keepAlive = this->shared_from_this();
        const DispatchScope scope(*this);
        EndAll();
    }

    // Ends every observer without telling them and refuses later subscribers: the owner is gone.
    void Close() {
        closed_ = true;
        Clear();
    }

    bool IsCompleted() const { return completed_; }
    bool IsClosed() const { return closed_; }
    bool HasObservers() const { return liveCount_ > 0; }

  protected:
    class Node;

    // Adds an observer at the end of the list.
    std::shared_ptr<Node> Add(Observer<T> observer) {
        auto node = std::make_shared<Node>(std::move(observer), this->weak_from_this());
        nodes_.push_back(node);
        ++liveCount_;
        return node;
    }

    // Calls one observer as a dispatch would, so that it may dispose itself safely.
    void SendTo(Node& node, const T& value) {
        const auto keepAlive = this->shared_from_this();
        const DispatchScope scope(*this);
        node.Next(value);
    }

    class Node final : public Disposable {
      public:
        Node(Observer<T> observer, std::weak_ptr<SubjectCore> core)
            : observer_(std::move(observer)), core_(std::move(core)) {}

        void Dispose() override {
            if (ended_) {
                return;
            }
            ended_ = true;
            if (auto core = core_.lock()) {
                core->OnNodeDisposed();
            } else {
                Release();
            }
        }
        bool IsDisposed() const override { return ended_; }

        void Next(const T& value) { observer_.onNext(value); }
        void Completed() { observer_.onCompleted(); }
        // Ended by the list itself, which keeps its own count.
        void MarkEnded() { ended_ = true; }
        // Destroys the callbacks. Their captures' destructors may call back into here.
        void Release() {
            if (released_) {
                return;
            }
            released_ = true;
            Observer<T> dropped;
            dropped.onNext.swap(observer_.onNext);
            dropped.onCompleted.swap(observer_.onCompleted);
        }

      private:
        Observer<T> observer_;
        std::weak_ptr<SubjectCore> core_;
        bool ended_ = false;
        bool released_ = false;
    };

  private:
    class DispatchScope {
      public:
        explicit DispatchScope(SubjectCore& core) : core_(core) { ++core_.depth_; }
        ~DispatchScope() {
            if (--core_.depth_ == 0 && core_.needsCompaction_) {
                core_.Compact();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

      private:
        SubjectCore& core_;
    };

    void OnNodeDisposed() {
        --liveCount_;
        needsCompaction_ = true;
        if (depth_ == 0) {
            Compact();
        }
    }

    void EndAll() {
        for (auto& node : nodes_) {
            if (node && !node->IsDisposed()) {
                node->MarkEnded();
            }
        }
        liveCount_ = 0;
        needsCompaction_ = true;
    }

    // Drops ended observers, keeping the order of the others. Releasing a callback may run
    // destructors that dispose, subscribe or even send here; counting as a dispatch meanwhile
    // defers their removals to the next round of the loop.
    void Compact() {
        ++depth_;
        while (needsCompaction_) {
            needsCompaction_ = false;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < nodes_.size(); ++i) {
                if (!nodes_[i]) {
                    continue;
                }
                if (nodes_[i]->IsDisposed()) {
                    std::shared_ptr<Node> ended = std::move(nodes_[i]);
                    ended->Release();
                } else {
                    if (kept != i) {
                        nodes_[kept] = std::move(nodes_[i]);
                    }
                    ++kept;
                }
            }
            nodes_.resize(kept);
        }
        --depth_;
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    std::size_t liveCount_ = 0;
    int depth_ = 0;
    bool needsCompaction_ = false;
    bool completed_ = false;
    bool closed_ = false;
};

}  // namespace engine::detail
