/*
 * Checks the mapping from language tags and locale names to the engine's language numbers. The tag
 * lookup answers with an optional, empty when the language is unknown; the locale lookup picks one
 * of three variables and turns an unknown result into 10.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/LanguageCodes.h"

using namespace platform;

namespace {

struct TagCase {
    std::string tag;
    std::optional<int> language;
};

class LanguageFromTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageFromTagTest, MapsToTheEngineLanguageNumber) {
    EXPECT_EQ(LanguageFromTag(GetParam().tag), GetParam().language) << GetParam().tag;
}

// Case and the choice of hyphen or underscore do not matter, and an encoding suffix is ignored.
// For Chinese a script outranks the region: "zh-Hant-CN" gives 41 despite its region, while
// "zh_TW" without a script gives 41 by region. "english" has no match, so a prefix of two known
// letters is not enough.
INSTANTIATE_TEST_SUITE_P(Tags, LanguageFromTagTest,
                         ::testing::Values(TagCase{"en", 10}, TagCase{"EN-us", 10}, TagCase{"ru", 30},
                                           TagCase{"ja", 22}, TagCase{"fr", 14}, TagCase{"de", 15},
                                           TagCase{"es", 34}, TagCase{"tr", 37}, TagCase{"pt-BR", 28},
                                           TagCase{"zh-Hans", 40}, TagCase{"zh-Hant", 41}, TagCase{"zh", 40},
                                           TagCase{"zh-Hant-CN", 41}, TagCase{"zh-Hans-HK", 40},
                                           TagCase{"zh_CN.UTF-8", 40}, TagCase{"zh_TW.UTF-8", 41},
                                           TagCase{"zh_HK", 41}, TagCase{"ru_RU.UTF-8", 30},
                                           TagCase{"sr_RS@latin", 31}, TagCase{"nb_NO", 26},
                                           TagCase{"xx", std::nullopt}, TagCase{"", std::nullopt},
                                           TagCase{"C", std::nullopt}, TagCase{"english", std::nullopt}));

TEST(LanguageFromLocaleTest, TheFirstVariableSetWinsAsInTheCLibrary) {
    EXPECT_EQ(LanguageFromLocale("ru_RU.UTF-8", "de_DE", "fr_FR"), 30);
    // An empty string counts as not set and passes the choice to the next argument.
    EXPECT_EQ(LanguageFromLocale("", "de_DE.UTF-8", "fr_FR"), 15);
    EXPECT_EQ(LanguageFromLocale("", "", "zh_TW.UTF-8"), 41);
}

TEST(LanguageFromLocaleTest, AnUnknownOrMissingLocaleIsEnglish) {
    EXPECT_EQ(LanguageFromLocale("", "", ""), 10);
    EXPECT_EQ(LanguageFromLocale("C.UTF-8", "", "ru_RU"), 10);  // LC_ALL set, even to no language, decides
    EXPECT_EQ(LanguageFromLocale("", "POSIX", ""), 10);
}

}  // namespace
