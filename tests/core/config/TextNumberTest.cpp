/*
 * Checks how TextNumber turns text into whole and real numbers and writes reals back. Text of the
 * wrong form throws std::invalid_argument, while a well-formed number too large for its type
 * throws std::out_of_range, so a caller can tell the two apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/config/TextNumber.h"

namespace Vexel {
namespace {

TEST(TextNumberTest, WholeNumbersAllowWhiteSpaceAndSignOnly) {
    EXPECT_EQ(TextNumber::ParseInt32(" 12 "), 12);
    EXPECT_EQ(TextNumber::ParseInt32("+7"), 7);
    EXPECT_EQ(TextNumber::ParseInt32("-40"), -40);
    EXPECT_EQ(TextNumber::ParseInt32("\t-0\n"), 0);
    for (const char* bad : {"", " ", "12a", "1.0", "1,000", "- 5", "+", "0x10", "1e3"})
        EXPECT_THROW(TextNumber::ParseInt32(bad), std::invalid_argument) << '"' << bad << '"';
}

TEST(TextNumberTest, WholeNumbersRefuseValuesBeyondTheirType) {
    EXPECT_THROW(TextNumber::ParseInt32("3000000000"), std::out_of_range);
    // One past the negative limit: int32_t ends at -2147483648, which the next check accepts.
    EXPECT_THROW(TextNumber::ParseInt32("-2147483649"), std::out_of_range);
    EXPECT_EQ(TextNumber::ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TextNumber::ParseInt64("3000000000"), 3000000000LL);
    EXPECT_EQ(TextNumber::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TextNumber::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_THROW(TextNumber::ParseInt64("9223372036854775808"), std::out_of_range);
}

TEST(TextNumberTest, RealsUseThePointOnEveryMachine) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma counts as a separator only between groups of three digits, so "1,234.5" reads as
    // 1234.5. Digits may be missing on one side of the point, but not on both.
    for (const Case& c :
         {Case{"1.5", 1.5}, Case{" -2.25 ", -2.25}, Case{"+.5", 0.5}, Case{"5.", 5.0}, Case{"1e3", 1000.0},
          Case{"2.5E-1", 0.25}, Case{"1,234.5", 1234.5}, Case{"1,234,567", 1234567.0}, Case{"7", 7.0}}) {
        EXPECT_DOUBLE_EQ(TextNumber::ParseDouble(c.text), c.value) << c.text;
        EXPECT_FLOAT_EQ(TextNumber::ParseFloat(c.text), float(c.value)) << c.text;
    }
}

TEST(TextNumberTest, RealsRefuseTextThatOnlyAnotherCultureWouldRead) {
    // "1,5" is one and a half in a comma culture; it must not silently become 15 here.
    for (const char* bad : {"1,5", "1,23.4", ",5", "1.2.3", "", ".", "e5", "1e", "1e+", "nan", "inf", "1 2", "--1"})
        EXPECT_THROW(TextNumber::ParseDouble(bad), std::invalid_argument) << '"' << bad << '"';
    // 1e60 fits a double but not a float, which ends near 3.4e38, so the range is that of the
    // narrower type.
    EXPECT_THROW(TextNumber::ParseFloat("1e60"), std::out_of_range);
}

TEST(TextNumberTest, RealsAreWrittenInTheirShortestRoundTripForm) {
    EXPECT_EQ(TextNumber::FormatReal(0.5), "0.5");
    EXPECT_EQ(TextNumber::FormatReal(0.1), "0.1");
    EXPECT_EQ(TextNumber::FormatReal(3800.0), "3800");
    EXPECT_EQ(TextNumber::FormatReal(-2.25), "-2.25");
    // 1.0 / 3.0 has no finite decimal form, so exact equality shows that enough digits were
    // written to get the same double back.
    for (double value : {0.1, 1.0 / 3.0, 123456.789, -1e-7})
        EXPECT_EQ(TextNumber::ParseDouble(TextNumber::FormatReal(value)), value);
}

}  // namespace
}  // namespace Vexel
