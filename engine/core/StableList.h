#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Items in the order they were added. Removing one leaves a hole instead of shifting the rest:
// a pass over the list may add items (at the end) and remove any while it runs, and many
// removals cost one sweep that closes the holes rather than one shift each. Each item keeps
// its own place in the list (its slot), so a removal finds it at once.
template <class T>
class StableList {
  public:
    // `slot` holds the item's place from now on; it must stay where it is while listed.
    void Add(T& item, std::size_t& slot) {
        slot = entries_.size();
        entries_.push_back({&item, &slot});
        ++count_;
    }

    // Takes out the item whose slot this is; nothing happens when it is not listed.
    void Remove(const std::size_t& slot) {
        if (slot >= entries_.size() || entries_[slot].slot != &slot) {
            return;
        }
        entries_[slot] = Entry{};
        --count_;
        // Once the holes outnumber the items, so the sweeps cost no more than the removals.
        if (entries_.size() > 2 * count_) {
            Compact();
        }
    }

    // Visits the items in order, those added during the pass included; the holes close after.
    template <class Visit>
    void ForEach(Visit&& visit) {
        {
            const PassScope scope(passes_);
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (T* item = entries_[i].item) {
                    visit(*item);
                }
            }
        }
        Compact();
    }

    // Closes the holes, unless a pass is running.
    void Compact() {
        if (passes_ > 0 || count_ == entries_.size()) {
            return;
        }
        std::size_t kept = 0;
        for (const Entry& entry : entries_) {
            if (entry.item != nullptr) {
                *entry.slot = kept;
                entries_[kept++] = entry;
            }
        }
        entries_.resize(kept);
    }

    std::size_t Count() const { return count_; }

    void Clear() {
        entries_.clear();
        count_ = 0;
    }

  private:
    struct Entry {
        T* item = nullptr;  // null: a hole
        std::size_t* slot = nullptr;
    };

    class PassScope {
      public:
        explicit PassScope(int& passes) : passes_(passes) { ++passes_; }
        ~PassScope() { --passes_; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

      private:
        int& passes_;
    };

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    int passes_ = 0;
};

}  // namespace engine
