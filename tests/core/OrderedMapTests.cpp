/*
 * Checks that looking up a record by number, in OrderedMap and in GroupedTable, gives the same
 * result as looking it up by that number's decimal text. The map tests fill a map with text keys
 * and compare both lookups over kProbes, then compare again as keys are replaced, erased, moved
 * and cleared. The lookups return pointers, so agreement means the same record or null from both,
 * not merely equal values.
 */
#include "core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GroupedTable.h"

namespace Vexel {
namespace {

// Finding a record by its number must give exactly what finding it by std::to_string of the
// number gives, whatever texts the keys are (saved files bring any text).
void ExpectNumbersFindAsTheirText(const OrderedMap<int>& map, const std::vector<int32_t>& numbers) {
    for (int32_t number : numbers) {
        EXPECT_EQ(map.Find(number), map.Find(std::to_string(number))) << number;
        EXPECT_EQ(map.Contains(number), map.Contains(std::to_string(number))) << number;
    }
}

// The last entry is the lowest int32_t, written as a subtraction because 2147483648 does not fit
// an int.
const std::vector<int32_t> kProbes = {0, 3, 7, -3, 12, 1000, -1, 2147483647, -2147483647 - 1};

TEST(OrderedMapTest, ANumberFindsOnlyTheKeyWrittenAsItsDecimalText) {
    OrderedMap<int> map;
    const char* keys[] = {"7",  "007", "+3", " 3", "3 ", "-3", "-0",         "2147483648",
                          "12", "1e3", "",   "x",  "0",  "00", "2147483647", "-2147483648"};
    int value = 0;
    // A key's value is its index in the array, so "7" holds 0 and "-3" holds 5. The number 3 finds
    // nothing, as only "+3", " 3" and "3 " are present.
    for (const char* key : keys) map.TryAdd(key, value++);
    ExpectNumbersFindAsTheirText(map, kProbes);
    ASSERT_NE(map.Find(7), nullptr);
    EXPECT_EQ(*map.Find(7), 0);
    EXPECT_EQ(map.Find(3), nullptr);
    EXPECT_EQ(*map.Find(-3), 5);
}

TEST(OrderedMapTest, FindingByNumberFollowsEveryChangeOfTheKeys) {
    OrderedMap<int> map;
    map.TryAdd("7", 1);
    map.TryAdd("12", 2);
    // Kept to show that neither a repeated TryAdd nor a Put moves the record; it is not used after
    // the Erase.
    int* seven = map.Find(7);

    map.TryAdd("7", 9);  // an existing key keeps its record
    EXPECT_EQ(map.Find(7), seven);
    EXPECT_EQ(*seven, 1);

    map.Put("7", 5);  // replaced in place
    EXPECT_EQ(map.Find(7), seven);
    EXPECT_EQ(*seven, 5);
    ExpectNumbersFindAsTheirText(map, kProbes);

    map.Erase("7");
    EXPECT_EQ(map.Find(7), nullptr);
    ExpectNumbersFindAsTheirText(map, kProbes);

    map.Put("7", 6);  // back under the same key
    ASSERT_NE(map.Find(7), nullptr);
    EXPECT_EQ(*map.Find(7), 6);
    ExpectNumbersFindAsTheirText(map, kProbes);

    OrderedMap<int> moved = std::move(map);
    EXPECT_EQ(*moved.Find(12), 2);
    ExpectNumbersFindAsTheirText(moved, kProbes);

    moved.Clear();
    EXPECT_EQ(moved.Find(12), nullptr);
    moved.TryAdd("12", 3);
    EXPECT_EQ(*moved.Find(12), 3);
    ExpectNumbersFindAsTheirText(moved, kProbes);
}

struct GroupRow {
    int Group = 0;
    int value = 0;
};

TEST(GroupedTableTest, AGroupNumberFindsTheRowsOfItsText) {
    const auto table =
        GroupedTable<GroupRow>::ByGroupField({{5, 1}, {-2, 2}, {5, 3}, {1000, 4}, {0, 5}, {-2, 6}});
    for (int group : {5, -2, 1000, 0, 7, -5, 50}) {
        EXPECT_EQ(table.Find(group), table.Find(std::to_string(group))) << group;
    }
    ASSERT_NE(table.Find(5), nullptr);
    ASSERT_EQ(table.Find(5)->size(), 2u);
    EXPECT_EQ((*table.Find(5))[1].value, 3);
    EXPECT_EQ(table.At(-2, 1)->value, 6);
    // Groups stand in the order of their first rows: the later rows of 5 and -2 join groups that
    // already exist.
    std::vector<std::string> order;
    for (const auto& group : table) order.push_back(group.key);
    EXPECT_EQ(order, (std::vector<std::string>{"5", "-2", "1000", "0"}));
}

}  // namespace
}  // namespace Vexel
