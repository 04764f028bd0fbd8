/*
 * Checks the command line from two sides. Most tests parse argument lists in-process and compare
 * the resulting options or expect an OptionError, while the last one runs the program and reads
 * its exit code and output. Language numbers and default folders are compared with the values the
 * game itself uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppOptions.h"
#include "ProgramRun.h"
#include "platform/SaveFolder.h"
#include "platform/render/EmojiSet.h"

using namespace desktop;

namespace {

// Puts a program name in front, as main would receive it, so the tests list only the options
// themselves.
AppOptions Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "salon");
    return ParseAppOptions(int(arguments.size()), arguments.data());
}

TEST(AppOptionsTest, DefaultsSaveInThePlayersDataFolderAndTakeTheLanguageFromTheLocale) {
    AppOptions options = Parse({});
    EXPECT_EQ(options.save, platform::DefaultSaveFolder("BeautySalon"));
    // An option that was not given stays empty, which lets the program tell it from a given value.
    EXPECT_FALSE(options.language);
    EXPECT_FALSE(options.window);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.debug);
    EXPECT_EQ(options.art, platform::EmojiSet::DefaultFolder());
}

TEST(AppOptionsTest, ReadsEveryOption) {
    AppOptions options = Parse({"--data", "/d", "--save", "/s", "--lang", "zh-Hant", "--window", "400x700", "--debug",
                                "--screenshot", "/tmp/a.png", "--frames", "30", "--stats", "--sound-log", "/tmp/s.json",
                                "--compare-art", "--art", "/e"});
    EXPECT_EQ(options.data, "/d");
    EXPECT_EQ(options.save, "/s");
    EXPECT_EQ(options.language, 41);
    ASSERT_TRUE(options.window);
    EXPECT_EQ(options.window->width, 400);
    EXPECT_EQ(options.window->height, 700);
    EXPECT_TRUE(options.debug);
    EXPECT_EQ(options.screenshot, "/tmp/a.png");
    EXPECT_EQ(options.frames, 30);
    EXPECT_TRUE(options.stats);
    EXPECT_EQ(options.soundLog, "/tmp/s.json");
    EXPECT_TRUE(options.compareArt);
    EXPECT_EQ(options.art, "/e");
    // Parsed apart from the long line above, with --no-art placed first, so a parser that let the
    // last option win would fail here.
    EXPECT_FALSE(Parse({"--no-art", "--art", "/e"}).art) << "without art wins, wherever it stands";
}

// A scenario overwrites saved keys: it plays in a temporary folder unless a save folder is named.
TEST(AppOptionsTest, AScenarioPlaysInATemporarySaveUnlessOneIsNamed) {
    AppOptions scenario = Parse({"--scenario", "first-chair", "--script", "play.txt"});
    EXPECT_EQ(scenario.scenario, "first-chair");
    EXPECT_EQ(scenario.script, "play.txt");
    EXPECT_TRUE(scenario.temporarySave);
    AppOptions named = Parse({"--save", "/s", "--scenario", "busy"});
    EXPECT_FALSE(named.temporarySave);
    EXPECT_EQ(named.save, "/s");
    // A script alone does not make the save temporary; it takes a scenario to do that.
    EXPECT_FALSE(Parse({"--script", "play.txt"}).temporarySave);
}

TEST(AppOptionsTest, LanguageCodesGiveTheGamesLanguageNumbers) {
    for (auto [code, number] : std::vector<std::pair<const char*, int>>{
             {"en", 10}, {"zh-Hans", 40}, {"zh-Hant", 41}, {"ru", 30}, {"ja", 22}, {"fr", 14}, {"tr", 37}}) {
        EXPECT_EQ(Parse({"--lang", code}).language, number) << code;
    }
}

// Covers unknown values, missing values, malformed numbers and valid options in the wrong company.
// For example, --screenshot and --compare-art are refused alone but accepted in the full line of
// ReadsEveryOption, and --script is refused together with --frames.
TEST(AppOptionsTest, RejectsWhatCannotBeRun) {
    for (std::vector<const char*> arguments : std::vector<std::vector<const char*>>{
             {"--lang", "xx"}, {"--lang"}, {"--window", "400"}, {"--window", "0x700"}, {"--window", "axb"},
             {"--frames", "-3"}, {"--frames", "ten"}, {"--screenshot", "a.png"}, {"--fullscreen"},
             {"--script", "play.txt", "--frames", "10"}, {"--scenario"}, {"--compare-art"}, {"--art"}}) {
        // The failure message names only the first argument of the list, so lists that start alike
        // need telling apart by hand.
        EXPECT_THROW(Parse(arguments), OptionError) << arguments.front();
    }
}

TEST(AppOptionsTest, HelpListsTheOptionsAndABadOptionFailsWithTheUsage) {
    auto help = apptest::RunSalon({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--data DIR", "--save DIR", "--lang CODE", "--window WxH", "--debug",
                               "--screenshot FILE", "--frames N", "--stats", "--sound-log FILE", "--scenario NAME",
                               "--script FILE", "--compare-art", "--art DIR", "--no-art"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    // The help also has to show the real default save folder, not just the option names.
    EXPECT_NE(help.output.find(platform::DefaultSaveFolder("BeautySalon").string()), std::string::npos);

    auto bad = apptest::RunSalon({"--lang", "klingon"});
    // A bad option ends with 2 and writes to the error output, where both the reason and the usage
    // must appear.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("unknown language code 'klingon'"), std::string::npos) << bad.errors;
    EXPECT_NE(bad.errors.find("usage: salon"), std::string::npos);
}

}  // namespace
