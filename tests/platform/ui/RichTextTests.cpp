/*
 * Checks how ParseRichText cuts tagged text into styled runs, comparing whole run lists with
 * operator==. A table of cases feeds one parameterised test, and a separate test covers the alpha
 * of the base colour. Text that is not a well-formed, known tag is expected to come through as
 * literal characters within the surrounding run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextRun. A failed comparison then prints readable runs, with a size shown only when the optional
// holds one.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "\"" << run.text << "\" (" << run.color.r << ", " << run.color.g << ", " << run.color.b << ", "
         << run.color.a << ")" << (run.bold ? " bold" : "") << (run.italic ? " italic" : "")
         << (run.size ? " size " + std::to_string(*run.size) : "");
}
}  // namespace platform

using namespace platform;

namespace {

// Channels are hex bytes over 255, as in the tags, so #7c5246 can be compared exactly, without a
// tolerance.
constexpr Color Brown{0x7C / 255.0f, 0x52 / 255.0f, 0x46 / 255.0f, 1};
constexpr Color Blue{0x67 / 255.0f, 0x9A / 255.0f, 0xCA / 255.0f, 1};
constexpr Color Pink{0xF2 / 255.0f, 0x87 / 255.0f, 0x7C / 255.0f, 1};
constexpr Color White = Color::White();

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
    EXPECT_EQ(ParseRichText(GetParam().text, White), GetParam().runs);
}

TextRun Run(const char* text, Color color = White) { return {text, color, false, false, std::nullopt}; }

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextTest,
    ::testing::Values(
        RichCase{"Plain", "Lv: 3", {Run("Lv: 3")}},
        RichCase{"Empty", "", {}},
        // A closing tag in another letter case, as the decoration window writes it.
        RichCase{"ClosingTagInAnyCase",
                 "<color=#679ACA>Chair Lv: </Color><color=#F2877C>3</color>",
                 {Run("Chair Lv: ", Blue), Run("3", Pink)}},
        RichCase{"OpeningTagInAnyCase", "<COLOR=#7c5246>x</CoLoR>y", {Run("x", Brown), Run("y")}},
        RichCase{"Nested", "a<color=#679ACA>b<color=#F2877C>c</color>d</color>e",
                 {Run("a"), Run("b", Blue), Run("c", Pink), Run("d", Blue), Run("e")}},
        RichCase{"UnclosedRunsToTheEnd", "<color=#679ACA>open", {Run("open", Blue)}},
        RichCase{"StrayClosingTagStays", "a</color>b", {Run("a</color>b")}},
        RichCase{"MalformedColourStays", "<color=#12345>x</color>", {Run("<color=#12345>x</color>")}},
        RichCase{"UnknownTagStays", "1 <u>2</u> < 3", {Run("1 <u>2</u> < 3")}},
        RichCase{"AlphaTag", "<color=#FF000080>r</color>", {Run("r", Color{1, 0, 0, 128 / 255.0f})}},
        RichCase{"BoldAndSize", "<b>key <size=20>big</size></b>",
                 {TextRun{"key ", White, true, false, std::nullopt}, TextRun{"big", White, true, false, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag gives no alpha, yet its run must take the 0.5 of the base colour instead of staying
// opaque.
TEST(RichTextFade, TaggedColoursFadeWithTheText) {
    auto runs = ParseRichText("<color=#679ACA>a</color>b", Color{1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
}

}  // namespace
