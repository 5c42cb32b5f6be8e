#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

namespace engine {

// The names files give an enum's values, in order from 0, and what one value is called in an
// error message. Specialise it beside an enum whose files name its values:
//
//   template <> struct EnumNames<CanvasRenderMode> {
//       static constexpr std::string_view kWhat = "render mode";
//       static constexpr std::array<std::string_view, 2> kNames{"overlay", "camera"};
//   };
//
// The field codec of an enum without names reads and writes its number.
template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = requires {
    { EnumNames<E>::kNames.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<E>::kWhat } -> std::convertible_to<std::string_view>;
};

}  // namespace engine
