/*
 * Checks how enum fields are read from and written to JSON, with Shade having a table of names and
 * Plain having none. The helpers Read() and Write() call the field codec, and Read() turns both
 * values and errors into text, so that one table can expect either.
 */
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "support/NoReferences.h"

namespace {

enum class Shade { Dark, Light, Clear };
enum class Plain : int { A = 0, B = 5 };

}  // namespace

// Has to stand before the first use of the codec for Shade, and outside the unnamed namespace,
// because it specialises a template of engine.
template <>
struct engine::EnumNames<Shade> {
    static constexpr std::string_view kWhat = "shade";
    // The index is the enum value, so the order must match the declaration: Light is 1 and so is
    // the index of "light".
    static constexpr std::array<std::string_view, 3> kNames{"dark", "light", "clear"};
};

namespace {

using engine::FieldCodec;
using engine::FieldError;
using engine::Json;
using testsupport::NoReferences;

// The value read, or the error it gives.
template <class E>
std::string Read(const Json& json) {
    NoReferences context;
    // Starts at a value no case expects, so a read that leaves it untouched shows up as -1.
    E value = static_cast<E>(-1);
    try {
        FieldCodec<E>::Read(json, value, context);
    } catch (const FieldError& error) {
        return std::string("error: ") + error.what();
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
Json Write(E value) {
    NoReferences context;
    return FieldCodec<E>::Write(value, context);
}

TEST(EnumField, ANamedEnumReadsANameOrANumberAndNullIsItsFirstValue) {
    struct Case {
        Json json;
        std::string expected;
    };
    const Case cases[] = {
        {"light", "1"},
        {2, "2"},
        {nullptr, "0"},
        {"bright", "error: unknown shade \"bright\" (one of dark, light, clear)"},
        {3, "error: no such shade: 3"},
        {-1, "error: no such shade: -1"},
        {true, "error: expected a name or a whole number, found true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.dump());
        EXPECT_EQ(Read<Shade>(c.json), c.expected);
    }
}

TEST(EnumField, AnEnumWithoutNamesReadsAnyNumberOnly) {
    EXPECT_EQ(Read<Plain>(5), "5");
    EXPECT_EQ(Read<Plain>(nullptr), "0");
    EXPECT_EQ(Read<Plain>("B"), "error: expected a whole number, found \"B\"");
}

TEST(EnumField, WritesTheNameWhereThereIsOneElseTheNumber) {
    EXPECT_EQ(Write(Shade::Clear), Json("clear"));
    // 7 lies beyond the three names, so the bare number is written.
    EXPECT_EQ(Write(static_cast<Shade>(7)), Json(7));
    EXPECT_EQ(Write(Plain::B), Json(5));
}

}  // namespace
