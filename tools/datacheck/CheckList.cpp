/*
 * Builds one flat list of content checks for the game's data tables. Row-by-row rules are put
 * together here from the factories in CheckKinds.h, with short lambdas that read a row through
 * RowView and return a problem text or nothing; rules that compare several rows or tables come
 * from ContentRules. AllChecks makes the fixed entries first, then appends one check per language
 * column and one per text-key field. No table is read while the list is built: the lambdas do
 * their reading when a check's `run` is called with the tables and a report.
 */
#include "CheckList.h"

#include <algorithm>
#include <utility>

#include "ContentRules.h"
#include "core/TextList.h"

namespace Vexel::datacheck {
namespace {

using Issue = std::optional<std::string>;

// A rule on the row's own field, worded as what the field must be.
RowRule Must(std::function<bool(const RowView&)> holds, std::string what) {
    // Both arguments are captured by copy, because the returned rule outlives this call. The
    // message is built when a row fails: a ComingTime of 2 with the text "above 3 seconds, or
    // trains overlap" reads "is 2; it must be above 3 seconds, or trains overlap", so `what` has
    // to finish that sentence.
    return [holds, what](const RowView& row) -> Issue {
        if (holds(row)) return std::nullopt;
        return "is " + row.Show() + "; it must be " + what;
    };
}

// Both ends belong to the range: InGroup(row, 200, 600) takes 200 and 600 themselves.
bool InGroup(const RowView& row, int64_t low, int64_t high) {
    return row.Int("Group") >= low && row.Int("Group") <= high;
}

// Achievement groups whose counters the game feeds.
const std::vector<Cell> kCounterGroups = {100, 200,  300,  400,  500,  600,  700,  800,
                                          900, 1000, 1100, 1200, 1400, 1500, 1600, 1700};

// With no `accept`, a row of the group at whatever level satisfies these two references; they
// prove that the group exists, not that a particular level does.
const Ref kHairGroup{"Hair", "Group", "", {}};
const Ref kCustomerGroup{"Customer", "Group", "", {}};

// Fields that hold Language keys; a second entry is the text that means "none".
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::optional<std::string>>>>> kTextKeys = {
    {"Adorn", {{"Name", {}}, {"Description", {}}}},
    {"Hair", {{"Name", {}}, {"Description", {}}}},
    {"Customer", {{"Name", {}}, {"Description", {}}, {"SkillDesc", {}}}},
    {"Employee", {{"Name", {}}, {"SkillDesc", {}}, {"Dialog", {}}}},
    {"Advertise", {{"Name", {}}, {"Describe", {}}, {"NpcRange", {}}}},
    {"Achieve", {{"Description", {}}}},
    {"DailyTasks", {{"Description", {}}}},
    {"MainTask", {{"Name", {}}, {"Description", {}}, {"Tag", {}}}},
    {"Advertising", {{"Name", {}}, {"Description1", {}}, {"Description2", "-1"}, {"Description3", {}}}},
    {"AppointmentTask", {{"Name", {}}, {"InfoBegin", {}}, {"InfoGet", {}}, {"InfoFinish", {}}}},
    {"Product", {{"Name", {}}}},
    {"Letter", {{"Name", {}}, {"Description", {}}}},
    {"Perfume", {{"Name", {}}, {"Description", {}}}},
    {"Spices", {{"Name", {}}, {"Description", {}}}},
};

}  // namespace

// Call this after static initialization has finished, since it copies the vectors and references
// defined above. One field may have several entries, as Customer.UnlockHair does: each looks at a
// different side of the value, and a new rule can be added beside the old ones without merging
// them.
std::vector<Check> AllChecks() {
    std::vector<Check> checks = {
        Unique("Language", "Key"),
        CodeTextKeys(),
        DialogCommas(),

        Required(
            "Sound", "Key",
            {"BGM", "BtnClick", "Silver", "Gold", "Cut", "Haircutcompleted", "Rubbish", "putup", "Attack", "Clown"}),
        DenseIds("Sound", "ID"),
        SafePath("Sound", "Path", false),

        Required("Resource", "Key", {"Silver", "Gold", "Prestige"}),
        SafePath("Resource", "Path", false),

        LevelIsPosition("Adorn"),
        Required("Adorn", "Group", {200, 300, 800, 2500, 2700, 2800, 2900, 3000, 3500, 3700, 3800, 3900, 4000}),
        FirstChairIsTheTutorials(),
        EveryLevelButTheLastHasAPrice(),
        RefersTo("Adorn", "HairClaim", kHairGroup),
        RefersTo("Adorn", "LetterClaim", KeptLetter()),
        Each("Adorn", "TipAdditionAllVal",
             OnlyWhere([](const RowView& row) { return row.Int("Level") == 0; },
                       Must([](const RowView& row) { return row.Int() == 0; }, "0: an unbuilt seat adds no tips"))),
        Each("Adorn", "OutputAllVal",
             OnlyWhere([](const RowView& row) { return row.Int("Level") == 0; },
                       Must([](const RowView& row) { return row.Int() == 0; }, "0: an unbuilt seat tips nothing"))),
        Each("Adorn", "ShopType", WholeNumbers(0, true)),
        ProductionLinesMakeProducts(),
        Each("Adorn", "ComingTime",
             OnlyWhere([](const RowView& row) { return row.Int("Group") == 3500 && row.Int("Level") >= 1; },
                       Must([](const RowView& row) { return row.Int() > 3; }, "above 3 seconds, or trains overlap"))),
        SafePath("Adorn", "Icon", true),

        LevelIsPosition("Hair"),
        Required("Hair", "Group", {300, 900}),
        HairstyleGroups(),
        TutorialHairstyles(),
        ClaimRefersTo("Hair", "AdornClaim", "Adorn"),
        RefersTo("Hair", "LetterClaim", KeptLetter()),

        Required("Customer", "Group", {200, 300, 400, 600, 700, 800}),
        Each("Customer", "SkillVal", CustomerSkillValues()),
        Each("Customer", "UnlockHair",
             OnlyWhere([](const RowView& row) { return IsSchedulingGroup(row.Int("Group")); },
                       Must([](const RowView& row) { return row.Int() == -1; },
                            "-1: a special guest's scheduling row must never unlock as a guest"))),
        AFreshGameHasAGuest(),
        RefersTo("Customer", "UnlockLetter", KeptLetter()),
        RefersTo("Customer", "UnlockHair", kHairGroup),
        RefersTo("Customer", "UnlockAdvertise", {"Advertise", "Level", "", {}}),
        ListRefersTo("Customer", "HairChose", kHairGroup),
        ClaimRefersTo("Customer", "UnlockAdorn", "Adorn"),

        LevelIsPosition("Employee"),
        Required("Employee", "Group", {300, 1000}),
        OnePostman(),
        Each("Employee", "SkillVal1",
             OnlyWhere([](const RowView& row) { return row.Int("Group") == 300 && row.Int("Level") == 0; },
                       Must([](const RowView& row) { return row.Real() == 0; },
                            "0: it adds to the tip rate before the employee is hired"))),
        SafePath("Employee", "Icon", false),
        SafePath("Employee", "DialogHead", false),
        // The other pictures the tables name are looked up by path too.
        SafePath("Customer", "Icon", false),
        SafePath("Advertising", "Image", false),
        SafePath("Product", "Icon", false),

        PromotionLevels(),
        Each("Advertise", "PrestigeClaim",
             [](const RowView& row) -> Issue {
                 // The two conditions must agree, so one comparison covers both mistakes. Level 1
                 // with claim 0 passes and level 3 with claim 50 passes; level 1 with 50 and level
                 // 3 with 0 are each reported with their own wording.
                 const bool first = row.Int("Level") == 1;
                 if (first == (row.Int() == 0)) return std::nullopt;
                 return first ? "must be 0: level 1 is held from the start"
                              : "is 0; only level 1 may be held from the start";
             }),
        Each("Advertise", "ClickNum", AtLeast(1)),
        Each("Advertise", "CdTime",
             Must([](const RowView& row) { return row.Int() >= 0 && row.Int() < 86400; }, "under a day (86400 s)")),
        ListRefersTo("Advertise", "NPC", kCustomerGroup),

        Required("Achieve", "Group", kCounterGroups),
        Each("Achieve", "TaskType",
             OnlyWhere(
                 [](const RowView& row) {
                     // The list is the same one the Required entry above uses, so adding a group
                     // there both demands its rows and bars them from task types 13, 14 and 19.
                     // Those three types are the ones AchievementLevelGroup resolves through
                     // OtherGroup.
                     const int64_t group = row.Int("Group");
                     return std::any_of(kCounterGroups.begin(), kCounterGroups.end(), [group](const Cell& cell) {
                         // A Cell can hold other kinds of value than a whole number; get_if then
                         // gives null and the cell simply does not match.
                         const auto* number = std::get_if<int64_t>(&cell);
                         return number && *number == group;
                     });
                 },
                 Must([](const RowView& row) { return row.Int() != 13 && row.Int() != 14 && row.Int() != 19; },
                      "a counter kind: the game feeds this group's counter"))),
        Each("Achieve", "Task", AtLeast(1)),
        AchievementTiersAscend(),
        Each("Achieve", "OtherGroup", AchievementLevelGroup()),

        Unique("DailyTasks", "ID"),
        CompletionTaskIsLast(),
        FiveTasksOnDayOne(),
        Each("DailyTasks", "Target", AtLeast(1)),
        RefersTo("DailyTasks", "Npc", OrdinaryCustomer()),

        IdIsPosition("MainTask", "ID"),
        FixedMainTasks(),
        Each("MainTask", "Finished", MainTaskGoal()),

        Unique("BulletBubble", "Odds", int64_t(-1)),
        CommentSetsResolve(),

        Each("NPCBubble", "Group",
             Must([](const RowView& row) { return row.Int() == -1; }, "-1: guest lines are said by any guest")),
        RefersTo("EmployeeBubble", "Group", {"Employee", "Group", "", {}}),

        Required("Advertising", "Group", {100, 200, 300, 400, 500, 600}),
        BoostLevels(),
        Each("Advertising", "Rate",
             [](const RowView& row) { return WholeNumbers(row.Int("Group") == 100 ? 0 : 1)(row); }),
        Each("Advertising", "Percent",
             OnlyWhere([](const RowView& row) { return row.Int("Group") == 100; },
                       [](const RowView& row) -> Issue {
                           // The format is settled before anything is counted, so a malformed list
                           // is reported as malformed and not as too short.
                           if (Issue problem = WholeNumbers()(row)) return problem;
                           size_t levels = 0;
                           // The levels are counted from the table itself, so adding a row to
                           // boost 100 raises the number of percentages that each of its rows must
                           // list.
                           for (size_t other = 0; other < row.table.Size(); ++other)
                               if (row.table.Int(other, "Group") == 100) ++levels;
                           // With three rows in group 100, "10,20,30" passes, while "10,20" is
                           // reported as 2 percentages for 3 levels. Extra percentages are
                           // accepted.
                           const size_t percentages = TextList::Ints(row.Text()).size();
                           if (percentages >= levels) return std::nullopt;
                           return "holds " + std::to_string(percentages) + " percentages for the " +
                                  std::to_string(levels) + " levels of boost 100";
                       })),
        Each("Advertising", "WorkTime",
             OnlyWhere([](const RowView& row) { return InGroup(row, 200, 600); },
                       Must([](const RowView& row) { return row.Int() > 0 && row.Int() < 86400; },
                            "between 1 s and a day: a boost without an end expires at once"))),
        Each("Advertising", "AddTime",
             OnlyWhere([](const RowView& row) { return row.Int("Group") == 200 || row.Int("Group") == 400; },
                       AtLeast(1))),

        Unique("AppointmentTask", "ID"),
        RefersTo("AppointmentTask", "Group", AppointmentCustomer(), std::nullopt),
        Each("AppointmentTask", "TimeHour", AtLeast(1)),

        SpecialItemsExist(),
        Each("Product", "Level",
             [](const RowView& row) -> Issue {
                 // Special items are decided here and return at once, so the level 0 test below is
                 // for ordinary products and pool prizes. SpecialItemsExist looks for 1001 to 1004
                 // at this same Level -1.
                 if (InGroup(row, 1001, 1999))
                     return row.Int() == -1 ? Issue{} : Issue{"is " + row.Show() + "; special items have Level -1"};
                 // Just level 0 is refused at this point; other values pass, and whether a level
                 // that a production line needs exists is checked by ProductionLinesMakeProducts.
                 if (row.Int() == 0) return "is 0; readers disagree on the picture of level 0, so start at 1";
                 return std::nullopt;
             }),
        Each("Product", "UseNum", OnlyWhere([](const RowView& row) { return row.Int("Group") < 1000; }, AtLeast(1))),
        Each("Product", "CurrencyType",
             [](const RowView& row) -> Issue {
                 // The meaning of the type depends on the group, so the two branches ask for
                 // opposite things.
                 const int64_t type = row.Int();
                 // Groups from 2000 up are pool prizes and need type 0 or 2. Type 1 is refused on
                 // both sides of this split.
                 if (row.Int("Group") >= 2000)
                     return type == 0 || type == 2
                                ? Issue{}
                                : Issue{"is " + row.Show() + "; a pool prize pays silver (0) or prestige (2)"};
                 // Everything below 2000 counts as a bag item, special items included. Here a
                 // match is the problem: 0, 1 and 2 are reported, while a value outside that
                 // range, such as -1 or 3, passes.
                 return type >= 0 && type <= 2
                            ? Issue{"is " + row.Show() + "; a bag item must use none of the currency types 0 to 2"}
                            : Issue{};
             }),

        Required("UnlockFunc", "ID", {0, 1}),
        Each("UnlockFunc", "UnlockClaimType",
             Must([](const RowView& row) { return row.Text() == "0"; },
                  "\"0\", a prestige claim, the one kind there is")),
        Each("UnlockFunc", "UnlockClaim", WholeNumbers(1)),

        ListRefersTo("Letter", "ProductClaim1", ClaimableProduct(), 3),
        ListRefersTo("Letter", "ProductClaim2", ClaimableProduct(), 3),

        Required("Perfume", "ID", {48}),
        DenseIds("Perfume", "ID"),
        ListRefersTo("Perfume", "SpicesID", {"Spices", "ID", "", {}}, 3),
        Unique("Perfume", "SpicesID", std::string("-1")),
        Each("Perfume", "Quality", AtLeast(1)),

        DenseIds("Spices", "ID"),
        Rule("Spices", "ID",
             [](const Tables& tables, Report& report) {
                 // For an empty table the ids 0 to n - 1 are an empty range, which DenseIds has no
                 // reason to refuse, so the table being empty needs a check of its own.
                 if (tables["Spices"].Size() == 0) report.Whole("needs at least one spice");
             }),

        Unique("Sachet", "Level"),
        LuckyBagLevels(),
        Each("Sachet", "NumSpicesMin",
             [](const RowView& row) -> Issue {
                 // The four counts are judged as a sum, not one by one. A minimum of 6 with 3
                 // silver, 2 gold and 1 empty makes 12 and passes; with 1 gold it makes 11 and is
                 // reported.
                 const int64_t bags = row.Int() + row.Int("NumSilver") + row.Int("NumGold") + row.Int("EmptyItem");
                 // More than 12 is fine, as the rule is a lower bound.
                 if (bags >= 12) return std::nullopt;
                 return "with the silver, gold and empty bags makes " + std::to_string(bags) + " bags; a play shows 12";
             }),
        Each("Sachet", "NumSpicesMin",
             OnlyWhere([](const RowView& row) { return row.Int() > 0; },
                       [](const RowView& row) -> Issue {
                           // A single spice of the row's Level is enough. A Level 3 row with a
                           // minimum of 2 needs a Spices row with Level 3; a row with a minimum of
                           // 0 never gets here, because OnlyWhere skips it.
                           if (row.tables["Spices"].Find("Level", row.Int("Level"))) return std::nullopt;
                           return "asks for spice bags, but no spice has Level " + row.table.Show(row.row, "Level");
                       })),
    };
    // The columns come from ContentRules, the same list DialogCommas walks, so a language added
    // there is checked here without another edit. Each column name is copied into a string because
    // a Check owns its field name.
    for (std::string_view column : LanguageColumns())
        checks.push_back(Each("Language", std::string(column),
                              Must([](const RowView& row) { return !row.Text().empty(); }, "filled in")));
    // Each pair becomes one TextKey check. An empty `none` leaves no exception, while
    // Advertising.Description2 may also hold "-1".
    for (const auto& [table, fields] : kTextKeys)
        for (const auto& [field, none] : fields) checks.push_back(TextKey(table, field, none));
    // The appended checks stand after the fixed ones, so Language and the text-key tables turn up
    // again at the end of the list.
    return checks;
}

}  // namespace Vexel::datacheck
