#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextWrap.h"
#include "platform/ui/Utf8.h"

using namespace platform;

namespace {

// One unit per alphabetic character, two per wide one; a bold stretch is one unit wider, so a
// measure that loses the run's style shows.
float Measure(const TextRun& run, std::string_view text) {
    float width = run.bold ? 1.0f : 0.0f;
    for (char32_t c : DecodeUtf8(text)) width += IsWideCharacter(c) ? 2.0f : 1.0f;
    return width;
}

std::vector<std::string> Lines(const std::vector<WrappedLine>& wrapped) {
    std::vector<std::string> lines;
    for (const WrappedLine& line : wrapped) {
        std::string text;
        for (const TextRun& run : line.runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapCases, BreakWhereTheScriptAllows) {
    const WrapCase& c = GetParam();
    const auto wrapped = WrapRuns({TextRun{c.text, {}, false, false, std::nullopt}}, c.width, Measure);
    EXPECT_EQ(Lines(wrapped), c.lines);
    for (const WrappedLine& line : wrapped) {
        float measured = 0;
        for (const TextRun& run : line.runs) measured += Measure(run, run.text);
        EXPECT_EQ(line.width, measured);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextWrap, TextWrapCases,
    ::testing::Values(
        WrapCase{"fits", "new staff", 9, {"new staff"}},
        WrapCase{"latin_at_the_last_blank_that_fits", "new staff and a pool", 10, {"new staff", "and a pool"}},
        WrapCase{"blanks_at_a_break_dropped", "one   two", 5, {"one", "two"}},
        WrapCase{"blanks_that_end_the_text_stay", "ab  ", 4, {"ab  "}},
        WrapCase{"leading_blanks_stay", "  ab cd", 4, {"  ab", "cd"}},
        WrapCase{"a_word_as_wide_as_the_line", "abcd efgh", 4, {"abcd", "efgh"}},
        WrapCase{"an_over_long_word_breaks_where_it_must", "abcdefghij k", 4, {"abcd", "efgh", "ij k"}},
        WrapCase{"at_least_one_character_a_line", "\xE5\xA5\xBD\xE5\xA5\xBD", 1, {"\xE5\xA5\xBD", "\xE5\xA5\xBD"}},
        // 理疗中心开放了 (2 units each): three characters to a line of 6.
        WrapCase{"chinese_between_characters",
                 "\xE7\x90\x86\xE7\x96\x97\xE4\xB8\xAD\xE5\xBF\x83\xE5\xBC\x80\xE6\x94\xBE\xE4\xBA\x86", 6,
                 {"\xE7\x90\x86\xE7\x96\x97\xE4\xB8\xAD", "\xE5\xBF\x83\xE5\xBC\x80\xE6\x94\xBE", "\xE4\xBA\x86"}},
        // 中心开放了！: the full-width exclamation mark stays with the character before it.
        WrapCase{"a_closing_mark_never_starts_a_line",
                 "\xE4\xB8\xAD\xE5\xBF\x83\xE5\xBC\x80\xE6\x94\xBE\xE4\xBA\x86\xEF\xBC\x81", 10,
                 {"\xE4\xB8\xAD\xE5\xBF\x83\xE5\xBC\x80\xE6\x94\xBE", "\xE4\xBA\x86\xEF\xBC\x81"}},
        // French sets a blank before some marks and inside its quotes; neither is a place to break.
        WrapCase{"a_mark_after_a_blank_stays_with_its_word", "Oui : non", 5, {"Oui :", "non"}},
        WrapCase{"quotes_stay_with_the_words_they_hold", "ab \xC2\xAB cd \xC2\xBB", 7,
                 {"ab", "\xC2\xAB cd \xC2\xBB"}},
        // 개점 open: Korean between syllables too, Latin words kept whole beside them.
        WrapCase{"korean_and_latin_mixed", "\xEA\xB0\x9C\xEC\xA0\x90open", 4, {"\xEA\xB0\x9C\xEC\xA0\x90", "open"}},
        WrapCase{"cyrillic_at_blanks", "\xD0\xB4\xD0\xB0 \xD0\xBD\xD0\xB5\xD1\x82", 3,
                 {"\xD0\xB4\xD0\xB0", "\xD0\xBD\xD0\xB5\xD1\x82"}},
        WrapCase{"line_feeds_always_break_and_empty_lines_stay", "ab\n\ncd ef", 2, {"ab", "", "cd", "ef"}},
        WrapCase{"no_width_wraps_nothing", "new staff and a pool", 0, {"new staff and a pool"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextWrap, AWordAcrossRunsStaysWholeAndEachStretchKeepsItsRunsStyle) {
    const Color red{1, 0, 0, 1};
    const std::vector<TextRun> runs = {TextRun{"Lv.", {}, false, false, std::nullopt},
                                       TextRun{"12 ok", red, true, false, 30}};
    const auto wrapped = WrapRuns(runs, 7, Measure);
    ASSERT_EQ(wrapped.size(), 2u);
    ASSERT_EQ(wrapped[0].runs.size(), 2u);
    EXPECT_EQ(wrapped[0].runs[0].text, "Lv.");
    EXPECT_EQ(wrapped[0].runs[1], (TextRun{"12", red, true, false, 30}));
    EXPECT_EQ(wrapped[0].width, 3 + 3);  // the bold stretch measured with its style
    ASSERT_EQ(wrapped[1].runs.size(), 1u);
    EXPECT_EQ(wrapped[1].runs[0], (TextRun{"ok", red, true, false, 30}));
}

}  // namespace
