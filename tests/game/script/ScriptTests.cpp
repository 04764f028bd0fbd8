/*
 * Checks how script text becomes commands, using Script::Parse on text held in memory and
 * Script::Load on a path. One table pairs a good line with the fields its ScriptLine must carry,
 * and a second pairs a faulty line with a fragment of the ScriptError it must raise. Both tables
 * feed parameterised tests, so a new command or mistake normally needs only another row. Plain
 * tests cover what the tables have no column for: wheel steps, skipped lines and their numbering,
 * and a file that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/script/Script.h"
#include "game/script/ScriptError.h"

using namespace Vexel;

namespace {

// Holds one input line and the fields expected from it. Arguments the command doesn't take are
// listed as empty or zero, so a row also proves that the parser leaves those fields at their
// defaults.
struct ReadCase {
    std::string name;
    std::string line;
    ScriptCommand command;
    std::string path;
    int index;
    double seconds;
    platform::Vec2 move;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ReadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ScriptReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ScriptReading, ReadsTheCommandAndItsArguments) {
    const ReadCase& c = GetParam();
    const Script script = Script::Parse(c.line, "case.txt");
    // An ASSERT rather than an EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(script.lines().size(), 1u);
    const ScriptLine& line = script.lines().front();
    EXPECT_EQ(line.command, c.command);
    EXPECT_EQ(line.path.text(), c.path);
    EXPECT_EQ(line.index, c.index);
    EXPECT_DOUBLE_EQ(line.seconds, c.seconds);
    EXPECT_EQ(line.move, c.move);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.number, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptReading,
    ::testing::Values(
        ReadCase{"Wait", "wait 2.5", ScriptCommand::Wait, "", 0, 2.5, {}, ""},
        ReadCase{"Clock", "clock 86400", ScriptCommand::Clock, "", 0, 86400, {}, ""},
        ReadCase{"Tap", "tap SettingPanel/Close", ScriptCommand::Tap, "SettingPanel/Close", 0, 0, {}, ""},
        ReadCase{"TapQuotedWithIndex", "tap \"Image/Button (1)\" 2", ScriptCommand::Tap, "Image/Button (1)", 2, 0, {}, ""},
        ReadCase{"TapPoint", "tap-point AdornPanel/**/AdornItem 1", ScriptCommand::TapPoint, "AdornPanel/**/AdornItem",
                 1, 0, {}, ""},
        ReadCase{"Drag", "drag Scroll -40 120.5", ScriptCommand::Drag, "Scroll", 0, 0, {-40, 120.5f}, ""},
        ReadCase{"Back", "back", ScriptCommand::Back, "", 0, 0, {}, ""},
        ReadCase{"TextQuoted", "text \"say \\\"hi\\\" \\\\ bye\"", ScriptCommand::Text, "", 0, 0, {}, "say \"hi\" \\ bye"},
        ReadCase{"OpenWindow", "open-window SettingPanel", ScriptCommand::OpenWindow, "", 0, 0, {}, "SettingPanel"},
        ReadCase{"ExpectWindow", "expect-window SettingPanel", ScriptCommand::ExpectWindow, "", 0, 0, {}, "SettingPanel"},
        ReadCase{"ExpectNoWindow", "  expect-no-window  ", ScriptCommand::ExpectNoWindow, "", 0, 0, {}, ""},
        ReadCase{"ExpectText", "expect-text Title Settings", ScriptCommand::ExpectText, "Title", 0, 0, {}, "Settings"},
        // Two arguments after the path: the first is N, so a number alone is the text.
        ReadCase{"ExpectNumberText", "expect-text Count 200", ScriptCommand::ExpectText, "Count", 0, 0, {}, "200"},
        ReadCase{"ExpectPicture", "expect-picture Bubble 1 Hair/200", ScriptCommand::ExpectPicture, "Bubble", 1, 0, {},
                 "Hair/200"},
        ReadCase{"ExpectTextWithIndex", "expect-text Row 3 \"two words\"", ScriptCommand::ExpectText, "Row", 3, 0, {},
                 "two words"},
        ReadCase{"ExpectActive", "expect-active Canvas/ShieldPanel", ScriptCommand::ExpectActive, "Canvas/ShieldPanel",
                 0, 0, {}, ""},
        ReadCase{"ExpectInactive", "expect-inactive Item 4", ScriptCommand::ExpectInactive, "Item", 4, 0, {}, ""},
        ReadCase{"ExpectOver", "expect-over GuidePanel/Finger BottomMenu/Advertise", ScriptCommand::ExpectOver,
                 "GuidePanel/Finger", 0, 0, {}, "BottomMenu/Advertise"},
        ReadCase{"Screenshot", "screenshot \"out/settings en.png\"", ScriptCommand::Screenshot, "", 0, 0, {},
                 "out/settings en.png"}),
    [](const auto& info) { return info.param.name; });

// ReadCase has no wheel field, so this command is checked apart. Exact comparison works because 3
// and -1.5 have exact float values, and each temporary Script lives until its comparison is done.
TEST(ScriptReading, ScrollReadsWheelStepsEitherWay) {
    EXPECT_EQ(Script::Parse("scroll 3", "s.txt").lines().front().command, ScriptCommand::Scroll);
    EXPECT_EQ(Script::Parse("scroll 3", "s.txt").lines().front().wheel, 3);
    EXPECT_EQ(Script::Parse("scroll -1.5", "s.txt").lines().front().wheel, -1.5f);
}

// Skipped lines still count. The comment, the empty line and the line of blanks are 1 to 3, so
// "tap Settings" is 4; the indented comment is 5 and "wait 1" is 6. The carriage return after
// "Settings" must not reach the stored source.
TEST(ScriptReading, SkipsCommentsAndBlankLinesAndKeepsTheFileLineNumbers) {
    const Script script = Script::Parse("# open the settings\n\n   \ntap Settings\r\n  # wait a bit\nwait 1\n", "s.txt");
    ASSERT_EQ(script.lines().size(), 2u);
    EXPECT_EQ(script.lines()[0].number, 4);
    EXPECT_EQ(script.lines()[0].source, "tap Settings");
    EXPECT_EQ(script.lines()[1].number, 6);
    EXPECT_EQ(script.name(), "s.txt");
}

// Pairs a faulty line with words its error must contain. Only a fragment is compared, so the rest
// of the wording can change without touching the table.
struct MistakeCase {
    std::string name;
    std::string line;
    std::string message;  // part of the error
};

void PrintTo(const MistakeCase& c, std::ostream* out) { *out << c.name; }

class ScriptMistakes : public ::testing::TestWithParam<MistakeCase> {};

// The mistake is on line 3, after two good lines: nothing of the script is kept.
TEST_P(ScriptMistakes, AreRefusedWithTheFileTheLineAndWhatIsWrong) {
    const MistakeCase& c = GetParam();
    try {
        Script::Parse("wait 1\n# fine so far\n" + c.line + "\nback\n", "play.txt");
        // Without this a parse that throws nothing would pass the test unnoticed.
        FAIL() << "read without complaint";
    } catch (const ScriptError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. For "press Button" the message must begin "play.txt:3: press Button: ".
        EXPECT_EQ(message.rfind("play.txt:3: " + c.line + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// A wrong number of arguments is answered with the command's usage, such as "tap PATH [N]". In
// UnquotedBlanks the blank splits the path, so "(1)" is taken for N and the complaint is about N
// rather than about the path.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptMistakes,
    ::testing::Values(MistakeCase{"UnknownCommand", "press Button", "unknown command \"press\""},
                      MistakeCase{"MissingSeconds", "wait", "wait SECONDS"},
                      MistakeCase{"NegativeSeconds", "wait -1", "0 or more"},
                      MistakeCase{"SecondsNotANumber", "clock soon", "not \"soon\""},
                      MistakeCase{"TooManyArguments", "tap A 1 2", "tap PATH [N]"},
                      MistakeCase{"UnquotedBlanks", "tap Image/Button (1)", "N must be a whole number"},
                      MistakeCase{"NegativeIndex", "expect-active Item -1", "N must be"},
                      MistakeCase{"EmptyName", "tap Canvas//Close", "empty name"},
                      MistakeCase{"OpenQuote", "tap \"Button (1)", "not closed"},
                      MistakeCase{"QuoteGluedToAWord", "text \"a\"b", "blank must follow"},
                      MistakeCase{"DragNeedsBothDistances", "drag Scroll 10", "drag PATH DX DY"},
                      MistakeCase{"DragDistanceNotANumber", "drag Scroll 10 far", "DY must be a number"},
                      MistakeCase{"ScrollStepsNotANumber", "scroll up", "STEPS must be a number"},
                      MistakeCase{"ScrollNeedsSteps", "scroll", "scroll STEPS"},
                      MistakeCase{"BackTakesNothing", "back twice", "it is written back"},
                      MistakeCase{"TextWithBlanksUnquoted", "text hello there", "double quotes"},
                      MistakeCase{"ExpectTextWithoutText", "expect-text Title", "expect-text PATH [N] TEXT"}),
    [](const auto& info) { return info.param.name; });

TEST(ScriptReading, AMissingFileIsAnErrorNamingIt) {
    try {
        // The folder must not exist on the machine running the tests, and the error has to repeat
        // the path as it was given.
        Script::Load("/no/such/folder/play.txt");
        FAIL();
    } catch (const ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/folder/play.txt"), std::string::npos);
    }
}

}  // namespace
