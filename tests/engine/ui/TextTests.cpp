/*
 * Checks the text a label shows once its style tags are taken out. Each case sets a text and the
 * rich text switch on a new label and compares PlainText with the expected string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

struct PlainTextCase {
    const char* name;
    const char* text;
    bool rich;
    const char* plain;
};

class TextPlainText : public testsupport::EngineTest,
                      public ::testing::WithParamInterface<PlainTextCase> {};

TEST_P(TextPlainText, DropsOnlyTheStyleTags) {
    const PlainTextCase& c = GetParam();
    engine::Text& label = Create("Label").AddComponent<engine::Text>();
    label.SetText(c.text);
    // Set after the text, so PlainText has to follow the switch as it stands when asked.
    label.SetRichText(c.rich);
    EXPECT_EQ(label.PlainText(), c.plain);
}

// Tags that are not recognised and brackets that open no tag stay as written: in "a <<b>b</b>" the
// first bracket is kept and only the pair around "b" goes, which leaves "a <b". A closing tag with
// no opening one is still dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPlainText,
    ::testing::Values(PlainTextCase{"styled",
                                    "<b>Clear</b> <color=#f00>$ <size=40>120</size></color>", true,
                                    "Clear $ 120"},
                      PlainTextCase{"linkAndUnderline", "<link=\"a\"><u>go</u></link>", true, "go"},
                      PlainTextCase{"unknownTagShows", "<foo>x</foo>", true, "<foo>x</foo>"},
                      PlainTextCase{"bracketBeforeATag", "a <<b>b</b>", true, "a <b"},
                      PlainTextCase{"unclosedBracket", "a < b <i", true, "a < b <i"},
                      PlainTextCase{"strayClose", "</i>x", true, "x"},
                      PlainTextCase{"onlyTags", "<b></b>", true, ""},
                      PlainTextCase{"richTextOff", "<b>x</b>", false, "<b>x</b>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
