/*
 * Checks that numbered placeholders are replaced by arguments and that whatever cannot be filled
 * comes out unchanged, without an exception. Format specifiers and alignments count as unfillable,
 * while doubled braces shrink to single ones.
 */
#include <gtest/gtest.h>

#include "core/TextFormat.h"

namespace Vexel {
namespace {

TEST(TextFormatTest, FillsPlaceholdersAndLeavesWhatItCannotFill) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const std::vector<std::string> arguments{"a", "b", "c", "d", "e"};
    for (const Case& c : {
             Case{"{0} and {4}", "a and e"},
             Case{"{1}{1}{0}", "bba"},
             Case{"{5} stays", "{5} stays"},
             Case{"{99999999999999999999}", "{99999999999999999999}"},
             Case{"{0:00} and {1,5}", "{0:00} and {1,5}"},
             Case{"{{0}} is literal", "{0} is literal"},
             Case{"open { and close }", "open { and close }"},
             Case{"ends with {", "ends with {"},
             Case{"{-1}{x}{}", "{-1}{x}{}"},
             Case{"", ""},
         })
        EXPECT_EQ(TextFormat::Format(c.format, arguments), c.expected) << c.format;
    // With no arguments, even index 0 is out of range and the placeholder stays.
    EXPECT_EQ(TextFormat::Format("{0} min", {}), "{0} min");
}

}  // namespace
}  // namespace Vexel
