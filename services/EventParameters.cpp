/*
 * Keeps event parameters as a small ordered list in which Set, the one way in, lets a key occur
 * once, so lookup and removal can stop at the first match.
 */
#include "services/EventParameters.h"

#include <algorithm>

namespace services {

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        // Going through Set settles repeats: a=1, b=2, a=3 ends as a=3, b=2.
        Set(key, value);
    }
}

void EventParameters::Set(std::string_view key, std::string value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer refers into the vector, so an append, Remove or Clear may leave it dangling.
const std::string* EventParameters::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

bool EventParameters::Remove(std::string_view key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    return true;
}

}  // namespace services
