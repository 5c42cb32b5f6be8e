#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// The parameters of an analytics or attribution event: text keys to text values, kept in the
// order in which they were first added, because every destination must receive them in that
// order. Events carry a handful of entries, so lookups scan a vector rather than hash.
class EventParameters {
  public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    EventParameters() = default;
    // Entries in list order; a repeated key replaces the earlier value in its place.
    EventParameters(std::initializer_list<Entry> entries);

    // Replaces the value of a key that is already present, keeping its position; otherwise
    // appends the entry at the end.
    void Set(std::string_view key, std::string value);
    // Gives null when the key is absent.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Removes the key, keeping the order of the rest; false when it was absent.
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const EventParameters&, const EventParameters&) = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace services
