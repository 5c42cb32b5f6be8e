/*
 * Converts small enums to and from the names or numbers a JSON file holds, with the position in
 * the name list as the value. Reading assigns only after a match, so a refused input leaves the
 * caller's value as it was.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Fields.h"

namespace engine::detail {

// Files name the values of the UI's small enums ("middleCenter", "overlay"); a number is read
// as well. `names` lists every value in order, from 0.
template <class E, std::size_t N>
void ReadNamedEnum(const Json& json, E& value, const std::array<std::string_view, N>& names) {
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        // The range is tested on the wide number, before the cast could cut it down: with three
        // names, 0 to 2 pass.
        if (number < 0 || number >= static_cast<long long>(N)) {
            throw FieldError("no such value: " + std::to_string(number));
        }
        value = static_cast<E>(number);
        return;
    }
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            // The match is exact, upper and lower case included.
            if (names[i] == text) {
                value = static_cast<E>(i);
                return;
            }
        }
        std::string known;
        for (std::string_view name : names) {
            known += known.empty() ? "" : ", ";
            known += name;
        }
        throw FieldError("unknown value \"" + text + "\" (one of " + known + ")");
    }
    ThrowFieldType(json, "a name");
}

template <class E, std::size_t N>
Json WriteNamedEnum(E value, const std::array<std::string_view, N>& names) {
    // A value without a name is written as its number. A negative one turns into a huge index
    // here, fails the test below, and comes out negative again through the cast to long long.
    const auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
    return index < N ? Json(std::string(names[index])) : Json(static_cast<long long>(index));
}

}  // namespace engine::detail
