/*
 * Checks the depth limit on JSON text and the errors of reading JSON files. The parameterised
 * suite feeds generated texts straight to ParseJsonText, at the limit, one past it and far beyond.
 * The file test goes through ReadJsonFile and wants the path in the error of each failure.
 */
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include "support/DeepJson.h"
#include "support/TempFolder.h"

namespace {

using engine::kMaxJsonDepth;
using testsupport::NestedArrays;

struct NestingCase {
    const char* name;
    std::string text;
    bool accepted;
};

void PrintTo(const NestingCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonNesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(JsonNesting, TextsDeeperThanTheLimitAreRefusedBeforeParsing) {
    std::string error;
    const auto parsed = engine::ParseJsonText(GetParam().text, error);
    EXPECT_EQ(parsed.has_value(), GetParam().accepted) << error;
    // A malformed text would be refused too, so the message has to show that depth was the reason.
    if (!GetParam().accepted) {
        EXPECT_NE(error.find("nests deeper than 256"), std::string::npos) << error;
    }
}

// Adds one opening per level and closes them all at once: depth 2 gives {"a":{"a":1}}, depth 0
// just 1.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"a":)";
    }
    return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

// Brackets inside a text are not nesting, escaped quotes included.
std::string BracketsInAString() {
    // The text is one level deep. A scan that took the escaped quote for the end of the string
    // would count 1000 levels and refuse it.
    return R"({"a": "\")" + std::string(1000, '[') + R"("})";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonNesting,
    ::testing::Values(NestingCase{"ArraysAtTheLimit", NestedArrays(kMaxJsonDepth), true},
                      NestingCase{"ArraysOnePast", NestedArrays(kMaxJsonDepth + 1), false},
                      NestingCase{"ArraysSixtyThousand", NestedArrays(60'000), false},
                      NestingCase{"ObjectsAtTheLimit", NestedObjects(kMaxJsonDepth), true},
                      NestingCase{"ObjectsOnePast", NestedObjects(kMaxJsonDepth + 1), false},
                      NestingCase{"BracketsInAString", BracketsInAString(), true}),
    [](const ::testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST(JsonFile, ErrorsNameTheFile) {
    testsupport::TempFolder folder;
    const auto deep = folder / "deep.json";
    const auto broken = folder / "broken.json";
    testsupport::WriteFile(deep, NestedArrays(20'000));
    testsupport::WriteFile(broken, "{\"a\": ");
    for (const auto& file : {deep, broken, folder / "absent.json"}) {
        SCOPED_TRACE(file.string());
        std::string error;
        EXPECT_FALSE(engine::ReadJsonFile(file, error).has_value());
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    std::string error;
    // Overwrites the file that was refused above, so the same path now reads.
    testsupport::WriteFile(deep, R"({"a": [1, {"b": null}]})");
    const auto read = engine::ReadJsonFile(deep, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ((*read)["a"][1]["b"], nullptr);
}

}  // namespace
