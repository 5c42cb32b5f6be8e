#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/StandardRandom.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {

// Generic helpers on lists and dictionaries. No state; nothing is caught. Randomness comes
// only from the generator the caller passes, and only as uniform integers in [0, n).
class CollectionExtentions {
  public:
    CollectionExtentions() = delete;

    // Removes and returns the last element; the element type's default value for an empty
    // list, which is left as it is.
    template <class T>
    static T PopLast(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    // Throws NullReferenceError for a null list.
    template <class T>
    static T PopLast(std::vector<T>* list) {
        return PopLast(Deref(list));
    }

    // One element chosen uniformly with exactly one draw; the default value, without a draw,
    // for a null or empty list. Throws NullReferenceError for a null generator when there is
    // something to choose from.
    template <class T>
    static T PickRandom(const std::vector<T>* list, engine::StandardRandom* random) {
        if (list == nullptr || list->empty()) {
            return T{};
        }
        const int index = Deref(random).Next(Count(*list));
        return (*list)[static_cast<std::size_t>(index)];
    }
    template <class T>
    static T PickRandom(const std::vector<T>& list, engine::StandardRandom* random) {
        return PickRandom(&list, random);
    }
    template <class T>
    static T PickRandom(const std::vector<T>& list, engine::StandardRandom& random) {
        return PickRandom(&list, &random);
    }

    // A new list of the same elements in a uniformly random order; the input keeps its order.
    // Fisher-Yates from the end: for a count c >= 2 it draws exactly c - 1 numbers, with bounds
    // c, c - 1, ..., 2 in that order, and none for a smaller count. Throws ArgumentNullError for
    // a null list, and NullReferenceError for a null generator only when it has to draw.
    template <class T>
    static std::vector<T> Shuffled(const std::vector<T>* list, engine::StandardRandom* random) {
        if (list == nullptr) {
            throw ArgumentNullError("collection");
        }
        std::vector<T> copy(*list);
        for (int n = Count(copy); n > 1;) {
            const int k = Deref(random).Next(n);
            --n;
            SwapAt(copy, static_cast<std::size_t>(k), static_cast<std::size_t>(n));
        }
        return copy;
    }
    template <class T>
    static std::vector<T> Shuffled(const std::vector<T>& list, engine::StandardRandom* random) {
        return Shuffled(&list, random);
    }
    template <class T>
    static std::vector<T> Shuffled(const std::vector<T>& list, engine::StandardRandom& random) {
        return Shuffled(&list, &random);
    }

    // The value stored under the key, or the caller's fallback when the key is absent; one
    // lookup, and an absent key is not added. Works with std::map and std::unordered_map.
    template <class Map>
    static typename Map::mapped_type GetValueOrDefault(
        const Map& dictionary, const std::type_identity_t<typename Map::key_type>& key,
        const std::type_identity_t<typename Map::mapped_type>& fallback) {
        const auto found = dictionary.find(key);
        return found != dictionary.end() ? found->second : fallback;
    }
    // Throws NullReferenceError for a null dictionary.
    template <class Map>
    static typename Map::mapped_type GetValueOrDefault(
        const Map* dictionary, const std::type_identity_t<typename Map::key_type>& key,
        const std::type_identity_t<typename Map::mapped_type>& fallback) {
        return GetValueOrDefault(Deref(dictionary), key, fallback);
    }

  private:
    template <class X>
    static X& Deref(X* pointer) {
        if (pointer == nullptr) {
            throw NullReferenceError();
        }
        return *pointer;
    }

    template <class T>
    static int Count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }

    // std::swap does not take the proxies of std::vector<bool>.
    template <class T>
    static void SwapAt(std::vector<T>& list, std::size_t a, std::size_t b) {
        if (a == b) {
            return;
        }
        T held = std::move(list[a]);
        list[a] = std::move(list[b]);
        list[b] = std::move(held);
    }
};

}  // namespace OrvFramework::Fw
