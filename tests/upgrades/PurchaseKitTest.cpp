/*
 * Checks the small helpers that the purchase code builds on: picking the current and next row of a
 * level list, formatting a countdown, choosing a decoration's picture, finding the area that keeps
 * a group locked, and resolving texts. The level, countdown and picture helpers work on plain
 * values. The area and text helpers need a started PlayerStateWorld, since they read the player's
 * state or the language table.
 */
#include <gtest/gtest.h>

#include <string>

#include "upgrades/AreaGate.h"
#include "upgrades/Countdown.h"
#include "upgrades/IconPath.h"
#include "upgrades/LevelStep.h"
#include "upgrades/LocalText.h"
#include "support/LanguageRows.h"
#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

TEST(LevelStep, OffersTheNextRowUntilTheLastLevel) {
    const std::vector<int> rows{10, 11, 12};
    const auto first = LevelStep<int>::At(&rows, 0);
    EXPECT_EQ(*first.current, 10);
    EXPECT_EQ(*first.next, 11);
    EXPECT_FALSE(first.last);
    const auto last = LevelStep<int>::At(&rows, 2);
    // The pointers themselves are compared: at the last level next is the current row again and
    // not null, so a caller can read it without a check.
    EXPECT_EQ(last.current, last.next);
    EXPECT_TRUE(last.last);
    // An index below 0 or past the end gives no row but still counts as last, so nothing is
    // offered for it.
    for (int outside : {-1, 3}) {
        const auto none = LevelStep<int>::At(&rows, outside);
        EXPECT_EQ(none.current, nullptr) << outside;
        EXPECT_TRUE(none.last) << outside;
    }
    EXPECT_TRUE(LevelStep<int>::At(nullptr, 0).last);
}

struct CountdownCase {
    double seconds;
    const char* text;
};

class CountdownTable : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTable, ShowsWholeHoursInTotal) { EXPECT_EQ(Countdown::Format(GetParam().seconds), GetParam().text); }

// Fractions are cut off, so 59.9 shows 59 seconds, and negative time shows zero. Hours are not
// wrapped into days: 25 * 3600 + 61 seconds is 25:01:01, and 100 hours simply takes a third digit.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownTable,
                         ::testing::Values(CountdownCase{0, "00:00:00"}, CountdownCase{-5, "00:00:00"},
                                           CountdownCase{59.9, "00:00:59"}, CountdownCase{6300, "01:45:00"},
                                           CountdownCase{25 * 3600 + 61, "25:01:01"},
                                           CountdownCase{100 * 3600, "100:00:00"}));

struct IconCase {
    int32_t group;
    int32_t level;
    int picture;
};

class IconPictureTable : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconPictureTable, NumbersThePictureByLevel) {
    Adorn row;
    row.Group = GetParam().group;
    row.Level = GetParam().level;
    // The row holds backslashes, while the expected path has forward slashes and the picture
    // number as its last part.
    row.Icon = "Textures\\UI\\Adorn\\Chair";
    EXPECT_EQ(IconPath::Of(row), "Textures/UI/Adorn/Chair/" + std::to_string(GetParam().picture));
}

// For group 3500 the picture changes at levels 6, 10, 15 and 20, and the cases sit on both sides
// of each step. For group 200 the number is the level itself, except that level 0 shows picture 1.
INSTANTIATE_TEST_SUITE_P(Cases, IconPictureTable,
                         ::testing::Values(IconCase{3500, 0, 1}, IconCase{3500, 5, 1}, IconCase{3500, 6, 2},
                                           IconCase{3500, 9, 2}, IconCase{3500, 10, 3}, IconCase{3500, 14, 3},
                                           IconCase{3500, 15, 4}, IconCase{3500, 19, 4}, IconCase{3500, 20, 5},
                                           IconCase{3500, 25, 5}, IconCase{200, 0, 1}, IconCase{200, 1, 1},
                                           IconCase{200, 7, 7}));

struct GateCase {
    int32_t group;
    bool therapeuticCentre;
    bool perfumeCentre;
    const char* dialog;  // "" when the group is open
};

class AreaGateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(AreaGateTable, TellsWhichAreaToUnlockFirst) {
    PlayerStateWorld world;
    BeanManager& beans = world.Start();
    beans.SetUnlockTherapeuticCentre(GetParam().therapeuticCentre);
    beans.SetUnlockPerfumeResearchCentre(GetParam().perfumeCentre);
    EXPECT_EQ(AreaGate::LockedDialogKey(GetParam().group, beans).value_or(""), GetParam().dialog);
}

// Groups 2500 and 3400 wait for the therapeutic centre, 3500 and 4000 for the perfume centre. The
// neighbours 2499, 3450 and 4001 are open even with both centres locked, which pins the edges of
// the ranges.
INSTANTIATE_TEST_SUITE_P(Cases, AreaGateTable,
                         ::testing::Values(GateCase{2499, false, false, ""},
                                           GateCase{2500, false, false, "key_unlocktupfa2"},
                                           GateCase{3400, false, false, "key_unlocktupfa2"},
                                           GateCase{3400, true, false, ""}, GateCase{3450, false, false, ""},
                                           GateCase{3500, true, false, "key_unlockxiangshui"},
                                           GateCase{4000, true, false, "key_unlockxiangshui"},
                                           GateCase{4000, true, true, ""}, GateCase{4001, false, false, ""}));

TEST(LocalText, ResolvesKeysBeforeFormattingAndJoining) {
    PlayerStateWorld world;
    world.Table("Language",
                testsupport::LanguageRows({{"key_fmt", "{0} makes {1}"}, {"key_a", "Alpha"}, {"key_b", "Beta"}}));
    world.Start();
    EXPECT_EQ(LocalText::Format("key_fmt", {LocalText::Of("key_a"), "3"}), "Alpha makes 3");
    EXPECT_EQ(LocalText::Join({"key_a", "key_b", "plain"}, ","), "Alpha,Beta,plain");
    // A key without a row comes back unchanged, which is also why "plain" passes through Join
    // above.
    EXPECT_EQ(LocalText::Of("key_missing"), "key_missing");
}

}  // namespace
}  // namespace Vexel
