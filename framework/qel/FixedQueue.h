#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace OrvFramework::Qel {

// An operation that the object's current state does not allow (an empty queue, an enumeration
// whose queue has changed).
class InvalidOperationError : public std::logic_error {
  public:
    explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

// An argument outside the range the operation accepts; names the parameter.
class ArgumentOutOfRangeError : public std::out_of_range {
  public:
    ArgumentOutOfRangeError(const std::string& parameterName, const std::string& message)
        : std::out_of_range(message + " (parameter '" + parameterName + "')"),
          parameterName_(parameterName) {}

    const std::string& ParameterName() const { return parameterName_; }

  private:
    std::string parameterName_;
};

// A first-in-first-out queue of fixed capacity that keeps the most recent values: an Enqueue
// that takes it over capacity drops the oldest element. Enumerates oldest first.
//
// The store is a ring sized once, at construction, for Capacity + 1 elements (an Enqueue holds
// one extra element until it drops the oldest), so a full queue that keeps receiving values
// never allocates. Every change moves a version on; an iterator made before a change fails its
// next step with InvalidOperationError instead of reading moved slots. Main thread only.
template <typename T>
class FixedQueue {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;

        reference operator*() const {
            CheckUnchanged();
            return queue_->At(index_);
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            CheckUnchanged();
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Positions only: comparing never fails, so a loop reaches the step that reports a
        // change.
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.queue_ == b.queue_ && a.index_ == b.index_;
        }

      private:
        friend class FixedQueue;
        Iterator(const FixedQueue* queue, std::size_t index)
            : queue_(queue), index_(index), version_(queue->version_) {}

        void CheckUnchanged() const {
            if (queue_ == nullptr || queue_->version_ != version_) {
                throw InvalidOperationError(
                    "Collection was modified; enumeration operation may not execute.");
            }
            if (index_ >= queue_->count_) {
                throw InvalidOperationError(
                    "Enumeration has either not started or has already finished.");
            }
        }

        const FixedQueue* queue_ = nullptr;
        std::size_t index_ = 0;
        std::uint64_t version_ = 0;
    };

    using value_type = T;
    using const_iterator = Iterator;
    using iterator = Iterator;

    // Throws ArgumentOutOfRangeError for a negative capacity.
    explicit FixedQueue(int capacity) : slots_(CheckedSlotCount(capacity)), capacity_(capacity) {}

    int Capacity() const { return capacity_; }
    int Count() const { return static_cast<int>(count_); }

    // Appends the item, then drops the oldest element when the queue is over capacity (the item
    // itself when the capacity is 0).
    void Enqueue(T item) {
        slots_[SlotOf(count_)].emplace(std::move(item));
        ++count_;
        ++version_;
        if (Count() > capacity_) {
            Dequeue();
        }
    }

    // Removes and returns the oldest element; InvalidOperationError when empty.
    T Dequeue() {
        ThrowIfEmpty();
        std::optional<T>& slot = slots_[head_];
        T item = std::move(*slot);
        slot.reset();
        head_ = (head_ + 1) % slots_.size();
        --count_;
        ++version_;
        return item;
    }

    // The oldest element, left in place; InvalidOperationError when empty.
    const T& Peek() const {
        ThrowIfEmpty();
        return At(0);
    }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count_); }

  private:
    static std::size_t CheckedSlotCount(int capacity) {
        if (capacity < 0) {
            throw ArgumentOutOfRangeError(
                "capacity", "Non-negative number required, got " + std::to_string(capacity));
        }
        return static_cast<std::size_t>(capacity) + 1;
    }

    void ThrowIfEmpty() const {
        if (count_ == 0) {
            throw InvalidOperationError("Queue empty.");
        }
    }

    std::size_t SlotOf(std::size_t position) const { return (head_ + position) % slots_.size(); }
    const T& At(std::size_t position) const { return *slots_[SlotOf(position)]; }

    std::vector<std::optional<T>> slots_;
    int capacity_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace OrvFramework::Qel
