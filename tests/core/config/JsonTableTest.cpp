/*
 * Feeds JSON texts to JsonTable::Read and checks the rows it fills and the TableFormatException it
 * throws. A table is an array of objects, one per row, whose members are matched by name to the
 * fields of the row type. The second argument serves as a label here and comes back in the error
 * as the file name. Rows in errors count from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/JsonTable.h"
#include "core/config/Sachet.h"
#include "core/config/Sound.h"
#include "core/config/Spices.h"

namespace Vexel {
namespace {

TEST(JsonTableTest, NumbersAndTextsReadInEitherForm) {
    const auto rows = JsonTable::Read<Sound>(
        R"([{"ID": "7", "Key": 3800}, {"ID": 7, "Key": 0.5}, {"ID": " -3 ", "Key": -12, "Path": "a/b"}])",
        "Datas/Sound");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ID, 7);
    EXPECT_EQ(rows[1].ID, 7);
    EXPECT_EQ(rows[0].Key, "3800");
    EXPECT_EQ(rows[1].Key, "0.5");
    EXPECT_EQ(rows[2].ID, -3);
    EXPECT_EQ(rows[2].Key, "-12");
    EXPECT_EQ(rows[2].Path, "a/b");

    // 3000000000 is beyond 32 bits, so Cost must be read as a 64-bit number; the same value for ID
    // is an error in a later test.
    const auto spices =
        JsonTable::Read<Spices>(R"([{"Odd": "1.5", "Cost": "3000000000"}, {"Odd": 2, "Cost": 5}])", "Datas/Spices");
    EXPECT_FLOAT_EQ(spices[0].Odd, 1.5f);
    EXPECT_EQ(spices[0].Cost, 3000000000LL);
    EXPECT_FLOAT_EQ(spices[1].Odd, 2.0f);
}

TEST(JsonTableTest, MembersMatchFieldNamesExactlyAndMissingOnesKeepZero) {
    const auto rows = JsonTable::Read<Sachet>(
        R"([{"id": 4, "Level": 2, "Unknown": {"deep": [1, 2]}, "TotalSilver": 9000000000}, {}])", "Datas/Sachet");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 0) << "member names are case-sensitive";
    EXPECT_EQ(rows[0].Level, 2);
    EXPECT_EQ(rows[0].TotalSilver, 9000000000LL);
    EXPECT_EQ(rows[1].Level, 0);
    EXPECT_EQ(rows[1].CostSilver, 0);

    // A null gives an empty text for Key, but for the number ID it is a conversion error, as the
    // bad cases of the next test show.
    const auto sounds = JsonTable::Read<Sound>(R"([{"ID": 1, "Key": null}])", "Datas/Sound");
    EXPECT_EQ(sounds[0].Key, "");
    EXPECT_TRUE(JsonTable::Read<Sound>("[]", "Datas/Sound").empty());
}

TEST(JsonTableTest, AValueThatDoesNotConvertNamesFileRowAndField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text opens with an empty row that reads without error, so the bad value sits in row 1
    // and a row number left at 0 cannot pass.
    for (const Case& c :
         {Case{R"([{}, {"ID": "12a"}])", "ID"}, Case{R"([{}, {"ID": 1.5}])", "ID"}, Case{R"([{}, {"ID": true}])", "ID"},
          Case{R"([{}, {"ID": 3000000000}])", "ID"}, Case{R"([{}, {"Key": [1]}])", "Key"},
          Case{R"([{}, {"Key": false}])", "Key"}, Case{R"([{}, {"ID": null}])", "ID"}}) {
        try {
            JsonTable::Read<Sound>(c.text, "Datas/Sound");
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TableFormatException& error) {
            EXPECT_EQ(error.File(), "Datas/Sound");
            EXPECT_EQ(error.Row(), 1u) << c.text;
            EXPECT_EQ(error.Field(), c.field);
            // Searching backwards from position 0 can match only at the beginning, so this is a
            // prefix test that leaves the wording after the colon open.
            EXPECT_EQ(std::string(error.what()).rfind(std::string("Datas/Sound row 1 field ") + c.field + ": ", 0), 0u)
                << error.what();
        }
    }
}

TEST(JsonTableTest, MalformedJsonNamesFileLineAndColumn) {
    try {
        JsonTable::Read<Sound>("[\n  {\"ID\": 1},\n  {\"ID\": 2,}\n]", "Datas/Sound");
        FAIL() << "no error";
    } catch (const TableFormatException& error) {
        EXPECT_EQ(error.File(), "Datas/Sound");
        EXPECT_FALSE(error.Row().has_value());
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("Datas/Sound: malformed JSON at line 3, column 12 (byte 26): ", 0), 0u) << message;
    }
}

TEST(JsonTableTest, ATableMustBeAnArrayOfObjects) {
    EXPECT_THROW(JsonTable::Read<Sound>(R"({"ID": 1})", "Datas/Sound"), TableFormatException);
    // An empty text is an error, unlike the empty array, which is a table without rows.
    EXPECT_THROW(JsonTable::Read<Sound>("", "Datas/Sound"), TableFormatException);
    try {
        JsonTable::Read<Sound>(R"([{"ID": 1}, 5])", "Datas/Sound");
        FAIL() << "no error";
    } catch (const TableFormatException& error) {
        EXPECT_EQ(error.Row(), 1u);
        EXPECT_STREQ(error.what(), "Datas/Sound row 1: the row is not a JSON object");
    }
}

}  // namespace
}  // namespace Vexel
