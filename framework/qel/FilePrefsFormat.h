#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace OrvFramework::Qel {

// A stored preference keeps its type: int, float, bool or string.
using PrefValue = std::variant<std::int32_t, float, bool, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The text form of the preference file, version 1. Lines end with "\n":
//
//   orv-prefs 1
//   bool "Vibration" false
//   float "MasterVolume" 0x3f400000 # 0.75
//   int "TARNVALECURRENT_STAGE_ID" 3
//   string "PlayerName" "Orv %22the tidy%22"
//   end 4
//
// - The first line names the format and its version; the last gives the number of entries, so
//   that a cut-off file is told from a whole one. Entries are sorted by key, one key a line.
// - A key or a string is quoted; inside the quotes '%', '"' and the control bytes (below 0x20,
//   and 0x7F) are written %XX (two hex digits); every other byte, UTF-8 included, is itself.
// - An int is its decimal digits; a bool is true or false.
// - A float is its IEEE-754 bit pattern, "0x" and 8 hex digits, so that every float comes back
//   exactly (NaN payloads and -0 included). What follows " # " is the value in decimal, for a
//   person reading the file; reading ignores it.
// - A carriage return at a line's end is ignored. Anything else that does not fit (an unknown
//   type or version, a repeated key, a wrong count, text after "end") makes the file unreadable
//   as a whole: no value of a damaged file is trusted.
class FilePrefsFormat {
  public:
    static constexpr std::string_view Header{"orv-prefs 1"};

    static std::string Encode(const PrefValues& values);
    // Empty, with `error` saying what and where, when `text` is not a whole preference file.
    static std::optional<PrefValues> Decode(std::string_view text, std::string& error);
};

}  // namespace OrvFramework::Qel
