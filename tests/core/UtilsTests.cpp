/*
 * Tests the small helpers for text, colours, enum names, object lookup and random choice. The text
 * and enum tests run on plain values; those for lookup and randomness use an engine fixture. The
 * random tests compare the engine's generator with a second one built from the same seed, so they
 * also pin down how many draws a helper takes and in what order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/Bean.h"
#include "core/CollectionExtensions.h"
#include "core/Notify.h"
#include "core/SceneName.h"
#include "core/TextParse.h"
#include "core/Utils.h"
#include "support/EngineFixture.h"

using namespace Vexel;

namespace {

struct AmountCase {
    int64_t amount;
    const char* text;
};

class BigNumberText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(BigNumberText, ShortAmountText) {
    EXPECT_EQ(Utils::BigNumberToString(GetParam().amount), GetParam().text);
}

// Amounts are divided by the largest fitting unit and rounded to three decimals: 1234567 / 1000000
// = 1.234567 gives "1.235M". 999999999 would round to 1000.000M and so becomes "1.000B", but q is
// the last suffix, so "1000.000q" stays. From 1000000000000000000 upwards the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BigNumberText,
    ::testing::Values(AmountCase{0, "0"}, AmountCase{999, "999"}, AmountCase{1000, "1.000K"},
                      AmountCase{999999, "999.999K"}, AmountCase{1000000, "1.000M"}, AmountCase{1234567, "1.235M"},
                      AmountCase{-99, "-99"}, AmountCase{-100, "-0.100K"}, AmountCase{-500, "-0.500K"},
                      AmountCase{100000000000000000, "100.000q"}, AmountCase{1000000000000000000, ""},
                      AmountCase{std::numeric_limits<int64_t>::max(), ""},
                      AmountCase{std::numeric_limits<int64_t>::min(), ""},
                      // Exact arithmetic: rounding up to a full unit moves to the next suffix.
                      AmountCase{999999999, "1.000B"}, AmountCase{999999999999, "1.000T"},
                      AmountCase{9999999999999, "10.000T"}, AmountCase{123456789012, "123.457B"},
                      AmountCase{999999999999999999, "1000.000q"}, AmountCase{-999999999, "-1.000B"}));

TEST(HexToColor, ReadsRgbAndOptionalAlpha) {
    EXPECT_EQ(Utils::HexToColor("#FFFFFF"), (platform::Color{1, 1, 1, 1}));
    auto c = Utils::HexToColor("#7C524680");
    EXPECT_FLOAT_EQ(c.r, 0x7C / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0x52 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0x46 / 255.0f);
    // The optional last pair is the alpha: hexadecimal 80 is 128. Without it the colour is opaque,
    // as the first check shows.
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    // These lack the leading #, have 3 or 7 digits, use letters beyond F, or are empty.
    for (const char* bad : {"FFFFFF", "#FFF", "#GGGGGG", "#FFFFFFF", ""}) {
        EXPECT_THROW(Utils::HexToColor(bad), FormatError) << bad;
    }
}

TEST(EnumNames, NamesMembersAndNothingElse) {
    EXPECT_EQ(Utils::GetNameFromEnum(SceneName::Main), "Main");
    EXPECT_EQ(Utils::GetNameFromEnum(Bean::PlayerGold), "PlayerGold");
    EXPECT_EQ(Utils::GetNameFromEnum(Bean::ADUSEDCOUND), "ADUSEDCOUND");
    EXPECT_EQ(Utils::GetNameFromEnum(Notify::Hongxing), "Hongxing");
    // 44 belongs to no member, and such a number gives no name instead of an error.
    EXPECT_EQ(Utils::GetNameFromEnum(static_cast<Bean>(44)), std::nullopt);
    // Every member number maps to its own name and back.
    for (auto& [member, name] : EnumNames<Bean>::members) EXPECT_EQ(EnumFromName<Bean>(name), member);
}

TEST(ParseFlag, AcceptsTrueAndFalseInAnyCaseOnly) {
    EXPECT_TRUE(ParseFlag("TRUE"));
    // White space is trimmed at the ends only; "tru e" below is refused.
    EXPECT_TRUE(ParseFlag("  true\n"));
    EXPECT_FALSE(ParseFlag("False"));
    for (const char* bad : {"yes", "1", "", "tru e"}) EXPECT_THROW(ParseFlag(bad), FormatError) << bad;
}

class UtilsWithEngine : public testsupport::EngineFixture {};

TEST_F(UtilsWithEngine, FindDescendsAPathOrReturnsTheObjectItself) {
    auto& root = engine().CreateObject("Root");
    auto& slider = engine().CreateObject("Slider", &root);
    auto& text = engine().CreateObject("MultilingualTxt", &slider);
    // The type argument chooses what comes back for the same path: the object here, its transform
    // in the last check.
    EXPECT_EQ(Utils::Find<platform::GameObject>(&root.transform(), "Slider/MultilingualTxt"), &text);
    EXPECT_EQ(Utils::Find<platform::GameObject>(&root.transform(), ""), &root);
    EXPECT_EQ(Utils::Find<platform::GameObject>(&root.transform(), "Slider/Missing"), nullptr);
    EXPECT_EQ(Utils::Find<platform::GameObject>(nullptr, "Slider"), nullptr);
    EXPECT_EQ(Utils::Find<platform::Transform>(&root.transform(), "Slider"), &slider.transform());
}

TEST_F(UtilsWithEngine, GetRandomSpeedReadsFourBytesLittleEndian) {
    // The seed must equal that of the fixture's engine, and nothing may draw from the engine
    // first, or the bytes differ.
    platform::RandomSource copy(7);
    auto bytes = copy.CryptoBytes(4);
    // The first byte is the lowest: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. Widening to unsigned
    // before the shift keeps a high fourth byte from overflowing a signed int.
    const int32_t expected = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                                     uint32_t(bytes[3]) << 24);
    EXPECT_EQ(Utils::GetRandomSpeed(), expected);
}

TEST_F(UtilsWithEngine, RandomPickOfAnEmptyCollectionIsTheDefault) {
    // An empty collection yields the default value of its element type, 0 or null, so a caller
    // cannot tell a picked 0 from an empty list.
    EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionExtensions::Random(std::vector<platform::GameObject*>{}), nullptr);
    EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{42}), 42);
}

TEST_F(UtilsWithEngine, ShuffleTakesOneDrawPerElementAndKeepsTheElements) {
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    platform::RandomSource twin(7);
    CollectionExtensions::Shuffle(items);
    // The same draws, i from the last index down to 0, reproduce the order.
    std::vector<int> expected{1, 2, 3, 4, 5, 6};
    // The upper bound is exclusive, so the partner index lies between 0 and i. The last round,
    // with i = 0, can only swap an element with itself but still takes a draw, which makes six
    // draws for six elements.
    for (int i = 5; i >= 0; --i) std::swap(expected[i], expected[twin.Range(0, i + 1)]);
    EXPECT_EQ(items, expected);
    // The comparison advances both generators by one, so they are still in step for the empty list
    // below.
    EXPECT_EQ(engine().random().NextBits(), twin.NextBits());  // no extra draw was taken

    std::vector<int> empty;
    CollectionExtensions::Shuffle(empty);
    EXPECT_EQ(engine().random().NextBits(), twin.NextBits());  // an empty list draws nothing
}

TEST_F(UtilsWithEngine, ShuffleMakesEveryPermutationPossible) {
    std::map<std::vector<int>, int> seen;
    for (int run = 0; run < 600; ++run) {
        std::vector<int> items{1, 2, 3};
        CollectionExtensions::Shuffle(items);
        ++seen[items];
    }
    // Three elements have 3 * 2 * 1 = 6 orders, so 600 runs average 100 for each; asking for more
    // than 50 leaves room for chance.
    EXPECT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen) EXPECT_GT(count, 50);
}

}  // namespace
