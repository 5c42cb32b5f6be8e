#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

// A first-in-first-out buffer that reuses its slots, so a steady flow through it allocates
// nothing once it has grown to the largest backlog seen.
template <class T>
class RingBuffer {
  public:
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }

    void Push(const T& value) {
        if (size_ == slots_.size()) {
            Grow();
        }
        slots_[(head_ + size_) % slots_.size()].emplace(value);
        ++size_;
    }

    // Precondition: not empty.
    T PopFront() {
        T value = std::move(*slots_[head_]);
        slots_[head_].reset();
        head_ = (head_ + 1) % slots_.size();
        --size_;
        return value;
    }

    void Clear() {
        while (!Empty()) {
            PopFront();
        }
    }

  private:
    void Grow() {
        std::vector<std::optional<T>> larger(std::max<std::size_t>(4, slots_.size() * 2));
        for (std::size_t i = 0; i < size_; ++i) {
            larger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        }
        slots_ = std::move(larger);
        head_ = 0;
    }

    std::vector<std::optional<T>> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine::detail
