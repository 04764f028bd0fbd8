/*
 * Checks which marker a badge shows for the player's money, levels, claims and open areas, how the
 * registry files badges by kind, and when BadgeInputs reports that something a kind's rules read
 * has changed. The fixture adds its own table rows before the world starts, and the tests then
 * change the store through BeanManager and call RedDotSystem directly. Within a test the cases
 * share one world and nothing is reset between them, so the order of the rows matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/GameObject.h"
#include "support/SalonWorld.h"
#include "ui/BadgeInputs.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"

using namespace Vexel;

namespace {

// The cast comes before the shift because a plain int has no room for this value. Cut to 32 bits
// it would turn into a negative number, and a price compared that way would seem payable with no
// silver at all.
constexpr int64_t Above32Bits = int64_t(1) << 31;  // one more than the largest 32-bit price

// Test rows beside the packaged ones: a decoration priced past 32 bits with a prestige claim on
// its second step, a free one, a free one that claims a hairstyle, one that claims a letter, a
// hairstyle that claims a decoration level, and two decorations at the edges of the areas.
void AddRows(testsupport::SalonWorld& world) {
    world.EditTable("Adorn", [](nlohmann::json& rows) {
        // The new rows start as copies of a packaged row, so columns not set below keep usable
        // values. It is a copy and not a reference because push_back may move the array's
        // elements.
        const nlohmann::json model = rows[0];
        const auto add = [&](int group, int level, int64_t silver, int prestige, int hair, int letter) {
            nlohmann::json row = model;
            // The ID joins group and level: group 9100 at level 2 becomes 910002.
            row["ID"] = group * 100 + level;
            row["Group"] = group;
            row["Level"] = level;
            row["NormalUnlockCost"] = silver;
            row["UnlockCost"] = 0;
            // A row holds what the step up from its level needs: the claim of 50 on the level 1
            // row of group 9100 counts once level 1 is owned. For prestige 0 means no claim, for
            // the hairstyle and the letter -1 does.
            row["PrestigeClaim"] = prestige;
            row["HairClaim"] = hair;
            row["LetterClaim"] = letter;
            rows.push_back(row);
        };
        // Three rows make levels 0 to 2, so 2 is the last level of this group. The other groups
        // added here have two rows and end at level 1.
        for (int level = 0; level < 3; ++level) add(9100, level, Above32Bits, level == 1 ? 50 : 0, -1, -1);
        for (int level = 0; level < 2; ++level) add(9200, level, 0, 0, -1, -1);
        for (int level = 0; level < 2; ++level) add(9250, level, 0, 0, 300, -1);
        for (int level = 0; level < 2; ++level) add(9260, level, 0, 0, -1, 9999);
        for (int group : {3450, 3950})
            for (int level = 0; level < 2; ++level) add(group, level, 10, 0, -1, -1);
    });
    world.EditTable("Hair", [](nlohmann::json& rows) {
        nlohmann::json row = rows[0];
        for (int level = 0; level < 2; ++level) {
            row["ID"] = 930000 + level;
            row["Group"] = 9300;
            row["Level"] = level;
            // The claim is a group and a level in one string: decoration 9100 must have reached
            // level 2.
            row["AdornClaim"] = "9100,2";
            row["PrestigeClaim"] = 0;
            row["LetterClaim"] = -1;
            row["UnlockCost"] = 100;
            // With this cost type the price of 100 is paid in silver, as the cases with 99 and 100
            // silver show.
            row["UnlockCostType"] = 0;
            rows.push_back(row);
        }
    });
}

class BadgeRules : public ::testing::Test {
protected:
    BadgeRules() {
        // The rows have to be in the tables before the world starts.
        AddRows(world_);
        world_.Start();
        world_.StopSpawning();
    }

    BeanManager& beans() { return *BeanManager::Instance(); }

    // The letter that the packaged hairstyles claim.
    static int32_t HairClaimedLetter() {
        // Returns the first claim above 0 in table order. If the tables held none, the exception
        // would fail the test instead of letting it run on a letter that nothing claims.
        for (const auto& group : DataManager::Instance().GetAllHairs())
            for (const Hair& row : group.rows)
                if (row.LetterClaim > 0) return row.LetterClaim;
        throw std::runtime_error("no hairstyle claims a letter");
    }

    // A list row's badge of a group, as the list windows build them.
    RedDotNode& RowBadge(int32_t group) {
        // The markers are created before the component is added, and the kind and group are set
        // before the world steps. The badge is not in the registry of RedDotSystem until a test
        // calls AddRedDot.
        platform::GameObject& badge = world_.engine().CreateObject("RedDotNode");
        for (const char* marker : {"IconMain", "IconSub", "Update", "NoUpdate"})
            world_.engine().CreateObject(marker, &badge);
        auto& node = badge.AddComponent<RedDotNode>();
        node.SetRedDotType(RedDotSystem::RedDot::Adorn);
        node.Group = group;
        world_.Step();
        return node;
    }
    // The one marker shown, or "" when none.
    static std::string Shown(RedDotNode& node) {
        // Names of active markers are joined, so two markers shown at once give a string such as
        // "IconSubUpdate", which matches no expected value.
        std::string shown;
        for (const char* marker : {"IconMain", "IconSub", "Update", "NoUpdate"})
            if (node.gameObject().FindChild(marker)->activeSelf()) shown += marker;
        return shown;
    }

    testsupport::SalonWorld world_;
};

// IconSub marks a first step the player can take now, Update a further step that can be taken, and
// NoUpdate an owned item whose next step is out of reach. No marker appears for a first step out
// of reach, for the last level or in a closed area.
TEST_F(BadgeRules, EachRuleShowsTheMarkerThePlayersStandingEarns) {
    using Rule = void (RedDotSystem::*)(RedDotNode&, int32_t) const;
    const Rule adorn = &RedDotSystem::ShowAdron, hair = &RedDotSystem::ShowHair, staff = &RedDotSystem::ShowEmployee;
    const platform::DateTime now = world_.engine().clock().Now();
    // Each row sets only what it needs and inherits the rest from the rows above. The first two
    // rows need decoration 9100 still unowned, and the rows for groups 3950 and 4000 before the
    // perfume area must stay above the one that opens it.
    const struct {
        const char* what;
        Rule rule;
        int32_t group;
        std::function<void(BeanManager&)> standing;
        // The exact marker name expected from Shown, empty when none may be visible.
        std::string shown;
    } cases[] = {
        {"silver one short of a price past 32 bits", adorn, 9100,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits - 1); }, ""},
        {"silver equal to a price past 32 bits", adorn, 9100,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, "IconSub"},
        {"an owned step, prestige claim unmet", adorn, 9100,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 1);
             b.Currency.SetPlayerSilver(Above32Bits);
             b.Currency.SetPlayerPrestige(49);
         },
         "NoUpdate"},
        {"an owned step, prestige claim met", adorn, 9100,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 1);
             b.Currency.SetPlayerSilver(Above32Bits);
             b.Currency.SetPlayerPrestige(50);
         },
         "Update"},
        {"the last level, whatever the money", adorn, 9100,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 2);
             b.Currency.SetPlayerSilver(Above32Bits * 4);
         },
         ""},
        {"a free step", adorn, 9200, [](BeanManager& b) { b.Currency.SetPlayerSilver(0); }, "IconSub"},
        {"a free step claiming a hairstyle not owned", adorn, 9250, [](BeanManager& b) { b.SetHairLv(300, 0); }, ""},
        {"a free step claiming an owned hairstyle", adorn, 9250, [](BeanManager& b) { b.SetHairLv(300, 1); }, "IconSub"},
        {"a free step claiming a letter not received", adorn, 9260, [](BeanManager&) {}, ""},
        {"the first therapy decoration before its area", adorn, 2500,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, ""},
        {"the last therapy decoration before its area", adorn, 3400,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, ""},
        {"a decoration between the areas", adorn, 3450, [](BeanManager& b) { b.Currency.SetPlayerSilver(10); }, "IconSub"},
        {"a perfume decoration before its area", adorn, 3950,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, ""},
        {"the lucky-bag stand before the perfume area", adorn, 4000,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, ""},
        {"the lucky-bag stand once the area is open", adorn, 4000,
         [](BeanManager& b) {
             b.SetUnlockPerfumeResearchCentre(true);
             b.Currency.SetPlayerSilver(Above32Bits);
             b.Currency.SetPlayerPrestige(Above32Bits);
         },
         "IconSub"},
        {"a hairstyle whose decoration claim is one level short", hair, 9300,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 1);
             b.Currency.SetPlayerSilver(100);
         },
         ""},
        {"a hairstyle whose decoration claim is met", hair, 9300,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 2);
             b.Currency.SetPlayerSilver(100);
         },
         "IconSub"},
        {"a hairstyle one silver short", hair, 9300,
         [](BeanManager& b) {
             b.SetAdornLv(9100, 2);
             b.Currency.SetPlayerSilver(99);
         },
         ""},
        {"staff of the therapy area before it opens", staff, 700,
         [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); }, ""},
        {"staff of the front salon", staff, 600, [](BeanManager& b) { b.Currency.SetPlayerSilver(Above32Bits); },
         "IconSub"},
        {"staff whose cool-down ends right now", staff, 100,
         [now](BeanManager& b) {
             b.SetEmployeeLv(100, 1);
             b.SetEmployeeUnlockCD(100, now);
             b.Currency.SetPlayerSilver(Above32Bits);
         },
         "Update"},
        {"staff still cooling down", staff, 100,
         [now](BeanManager& b) {
             b.SetEmployeeLv(100, 1);
             b.SetEmployeeUnlockCD(100, now.AddSeconds(1));
             b.Currency.SetPlayerSilver(Above32Bits);
         },
         "NoUpdate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.standing(beans());
        RedDotNode& badge = RowBadge(c.group);
        (RedDotSystem::Instance()->*c.rule)(badge, c.group);
        EXPECT_EQ(Shown(badge), c.shown);
        // The flag is set only for the two markers that call for action. NoUpdate is visible too,
        // but leaves it false.
        EXPECT_EQ(badge.isShow, c.shown == "IconSub" || c.shown == "Update");
        // The step after Destroy lets the engine finish removing the badge before the next case
        // builds its own.
        world_.engine().Destroy(badge.gameObject());
        world_.Step();
    }
}

TEST_F(BadgeRules, ARuleForAnotherGroupOnlyAppliesTheLastLevelAndAreaHides) {
    beans().Currency.SetPlayerSilver(Above32Bits);
    RedDotNode& badge = RowBadge(9100);
    RedDotSystem& system = *RedDotSystem::Instance();
    // Brings the badge to IconSub through its own group first, so that the last call has a marker
    // to hide.
    system.ShowAdron(badge, 9100);
    ASSERT_EQ(Shown(badge), "IconSub");
    system.ShowAdron(badge, 9200);  // a free first step of another group: not this badge's business
    EXPECT_EQ(Shown(badge), "IconSub");
    system.ShowAdron(badge, 2500);  // a locked area hides whatever the group
    EXPECT_EQ(Shown(badge), "");
}

TEST_F(BadgeRules, TheRegistryHoldsEachBadgeOnceAndForgetsDestroyedOnes) {
    RedDotSystem& system = *RedDotSystem::Instance();
    // The started world may have registered badges of its own, so the counts are compared with
    // this number and not with 0.
    const size_t before = system.GetRedDots().size();
    RedDotNode& first = RowBadge(9100);
    RedDotNode& second = RowBadge(9200);
    system.AddRedDot(first);
    system.AddRedDot(second);
    // Adding the same badge again must not add a second entry: three calls raise the count by two.
    system.AddRedDot(first);
    ASSERT_EQ(system.GetRedDots().size(), before + 2);
    world_.engine().Destroy(first.gameObject());
    world_.Step();
    const auto left = system.GetRedDots();
    EXPECT_EQ(left.size(), before + 1);
    // The last entry is still the second badge, so removing the first one left the remaining entry
    // in place.
    EXPECT_EQ(left.back(), &second);
}

TEST_F(BadgeRules, EachKindListsItsBadgesInRegistrationOrderAndAKindChangeRefilesThem) {
    using RedDot = RedDotSystem::RedDot;
    RedDotSystem& system = *RedDotSystem::Instance();
    // Skips the badges that were registered before the test, whose number the caller passes as the
    // starting index. This works because lists keep registration order, with the test's own badges
    // at the end.
    const auto tail = [&](RedDot kind, size_t from) {
        const auto& all = system.GetRedDots(kind);
        return std::vector<RedDotNode*>(all.begin() + std::ptrdiff_t(from), all.end());
    };
    const size_t adorns = system.GetRedDots(RedDot::Adorn).size(), hairs = system.GetRedDots(RedDot::Hair).size();
    RedDotNode *first = &RowBadge(9100), *second = &RowBadge(9200), *third = &RowBadge(9250);
    // Never passed to AddRedDot, so it must stay out of both lists, even when its kind changes
    // below.
    RedDotNode& unregistered = RowBadge(9100);
    for (RedDotNode* node : {first, second, third}) system.AddRedDot(*node);
    EXPECT_EQ(tail(RedDot::Adorn, adorns), (std::vector{first, second, third}));

    // The badge has to leave one list and enter the other without being registered again.
    second->SetRedDotType(RedDot::Hair);
    unregistered.SetRedDotType(RedDot::Hair);
    EXPECT_EQ(tail(RedDot::Adorn, adorns), (std::vector{first, third}));
    EXPECT_EQ(tail(RedDot::Hair, hairs), std::vector{second});
    second->SetRedDotType(RedDot::Adorn);  // back in its place, not at the end
    EXPECT_EQ(tail(RedDot::Adorn, adorns), (std::vector{first, second, third}));
    EXPECT_EQ(tail(RedDot::Hair, hairs), std::vector<RedDotNode*>{});

    world_.engine().Destroy(second->gameObject());
    world_.Step();
    EXPECT_EQ(tail(RedDot::Adorn, adorns), (std::vector{first, third}));
}

// A change to the store or the badges, and the kind of badge whose reading it concerns.
struct StoreChange {
    const char* what;
    RedDotSystem::RedDot kind;
    // Runs between two readings. The changes add 1 or set a value not yet held, because writing
    // the present value back would leave nothing to notice.
    std::function<void()> change;
};

// The HUD icons skip their pass while a reading of what the rules read equals the last one, so
// every change a rule can see must change the reading; a change to another kind's row must not.
TEST_F(BadgeRules, EveryChangeARuleCanSeeChangesTheReadingOfItsKind) {
    BeanManager& b = beans();
    RedDotSystem& system = *RedDotSystem::Instance();
    // The first two badges are registered now and the third only within the cases, where
    // registering it is itself a change.
    RedDotNode& row = RowBadge(9100);
    RedDotNode& other = RowBadge(9200);
    RedDotNode& later = RowBadge(9250);
    system.AddRedDot(row);
    system.AddRedDot(other);
    // Not const, because one case moves this local time forward by a second. That reaches the
    // cool-down set on the next line without the engine's clock being touched.
    platform::DateTime now = world_.engine().clock().Now();
    b.SetEmployeeUnlockCD(100, now.AddSeconds(1));
    const int32_t letter = HairClaimedLetter();
    // If the letter had already been received, the case that sets it would change nothing.
    ASSERT_FALSE(b.GetHadLetter(letter));
    using RedDot = RedDotSystem::RedDot;
    // The cases run in order on the same badges. The change of kind comes last because it takes
    // the row out of the decoration list that the cases above it read.
    const StoreChange cases[] = {
        {"silver", RedDot::Adorn, [&] { b.Currency.SetPlayerSilver(b.GetPlayerSilver() + 1); }},
        {"silver, for the staff", RedDot::Employee, [&] { b.Currency.SetPlayerSilver(b.GetPlayerSilver() + 1); }},
        {"gold", RedDot::Hair, [&] { b.Currency.SetPlayerGold(b.GetPlayerGold() + 1); }},
        {"prestige", RedDot::Adorn, [&] { b.Currency.SetPlayerPrestige(b.GetPlayerPrestige() + 1); }},
        {"a decoration level", RedDot::Adorn, [&] { b.SetAdornLv(9100, b.GetAdornLv(9100) + 1); }},
        {"a decoration level, for the hairstyles", RedDot::Hair, [&] { b.SetAdornLv(9100, b.GetAdornLv(9100) + 1); }},
        {"a hairstyle level", RedDot::Hair, [&] { b.SetHairLv(300, b.GetHairLv(300) + 1); }},
        {"a hairstyle level, for the decorations", RedDot::Adorn, [&] { b.SetHairLv(300, b.GetHairLv(300) + 1); }},
        {"an employee level", RedDot::Employee, [&] { b.SetEmployeeLv(100, b.GetEmployeeLv(100) + 1); }},
        {"a cool-down running out", RedDot::Employee, [&] { now = now.AddSeconds(1); }},
        {"the therapy area opening", RedDot::Employee, [&] { b.SetUnlockTherapeuticCentre(true); }},
        {"the perfume area opening", RedDot::Adorn, [&] { b.SetUnlockPerfumeResearchCentre(true); }},
        {"a letter a hairstyle claims received", RedDot::Hair, [&] { b.SetHadLetter(letter); }},
        {"a badge registered", RedDot::Adorn, [&] { system.AddRedDot(later); }},
        {"a badge destroyed, before the engine finishes it", RedDot::Adorn,
         [&] { world_.engine().Destroy(other.gameObject()); }},
        {"a badge's group", RedDot::Adorn, [&] { row.Group = 9200; }},
        {"a badge's icon flag", RedDot::Adorn, [&] { row.IsMainIcon = true; }},
        {"a badge's dot", RedDot::Adorn, [&] { row.ShowRedDot(false); }},
        {"a badge's markers alone", RedDot::Adorn, [&] { row.ShowRedDot(true); }},
        {"a badge's row switched off", RedDot::Adorn, [&] { row.gameObject().SetActive(false); }},
        {"a badge changing kind", RedDot::Hair, [&] { row.SetRedDotType(RedDot::Hair); }},
    };
    for (const auto& c : cases) {
        // A new object has no earlier reading to compare with, so its first call reports a change.
        BadgeInputs inputs;
        EXPECT_TRUE(inputs.Changed(b, now, system, c.kind)) << "the first reading";
        // The second call must find nothing new, otherwise the true expected after the change
        // would prove nothing. It is also the reading that the change is compared with.
        ASSERT_FALSE(inputs.Changed(b, now, system, c.kind)) << "nothing changed before " << c.what;
        c.change();
        EXPECT_TRUE(inputs.Changed(b, now, system, c.kind)) << c.what;
    }

    // Another kind's icon sets its own rows every frame: that must not wake this one.
    BadgeInputs adorn;
    // Done before the reading is taken, because leaving the decoration list is a change that the
    // decoration kind does see.
    later.SetRedDotType(RedDot::Employee);
    adorn.Changed(b, now, system, RedDot::Adorn);
    // Hiding the dot and switching the row off both counted as changes above, when the badge
    // belonged to the kind being read.
    later.ShowRedDot(false);
    later.gameObject().SetActive(false);
    EXPECT_FALSE(adorn.Changed(b, now, system, RedDot::Adorn));
}

// The records a kind's rules never read (another kind's own, and levels or letters no row of the
// kind claims) are left out of its reading, so that they do not wake its icon.
TEST_F(BadgeRules, AChangeNoRuleOfTheKindCanSeeLeavesItsReadingAlone) {
    BeanManager& b = beans();
    RedDotSystem& system = *RedDotSystem::Instance();
    system.AddRedDot(RowBadge(9100));
    const platform::DateTime now = world_.engine().clock().Now();
    const int32_t claimed = HairClaimedLetter();
    // 0 stands for none found, and the check after the loop stops the test in that case. Any
    // letter other than the claimed one will do, which holds as long as the hairstyles claim only
    // that one letter.
    int32_t unclaimed = 0;
    for (int32_t id : b.GetNotHadLetterID())
        if (id != claimed) unclaimed = id;
    ASSERT_NE(unclaimed, 0);
    using RedDot = RedDotSystem::RedDot;
    // The numbers mirror the added rows: hairstyle 9300 claims decoration 9100 and not 9200, and
    // decoration 9250 claims hairstyle 300 and not 400. The last case uses the letter a hairstyle
    // does claim, since the staff rules read no letters.
    const StoreChange cases[] = {
        {"an employee level", RedDot::Adorn, [&] { b.SetEmployeeLv(100, b.GetEmployeeLv(100) + 1); }},
        {"an employee level, for the hairstyles", RedDot::Hair, [&] { b.SetEmployeeLv(100, b.GetEmployeeLv(100) + 1); }},
        {"a decoration level", RedDot::Employee, [&] { b.SetAdornLv(9100, b.GetAdornLv(9100) + 1); }},
        {"a decoration level no hairstyle claims", RedDot::Hair, [&] { b.SetAdornLv(9200, b.GetAdornLv(9200) + 1); }},
        {"a hairstyle level no decoration claims", RedDot::Adorn, [&] { b.SetHairLv(400, b.GetHairLv(400) + 1); }},
        {"a letter no hairstyle claims", RedDot::Hair, [&] { b.SetHadLetter(unclaimed); }},
        {"a letter, for the staff", RedDot::Employee, [&] { b.SetHadLetter(claimed); }},
    };
    for (const auto& c : cases) {
        BadgeInputs inputs;
        // Takes the reading to compare with. Its result is ignored because a first reading counts
        // as changed.
        inputs.Changed(b, now, system, c.kind);
        c.change();
        EXPECT_FALSE(inputs.Changed(b, now, system, c.kind)) << c.what;
    }
}

}  // namespace
