/*
 * Supplies the game-specific rules that the general check factories cannot express alone. Some
 * functions return a Ref that narrows which rows a reference may name, some a rule for a single
 * row, and the rest a Check made with Rule that walks whole tables and compares them. These
 * builders just return closures; the tables are read when a check runs. Problems go to the Report
 * against a row where one can be blamed, and against the whole table where something is absent.
 * Several checks quietly stop or skip when a row they need is not there, and lean on other entries
 * of AllChecks, such as Required, to report that.
 */
#include "ContentRules.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "GameTextKeys.h"
#include "core/TextList.h"

namespace Vexel::datacheck {
namespace {

using Issue = std::optional<std::string>;

// int claims and signed counts widen to int64_t on the way in; callers cast their size_t positions
// and sizes themselves.
std::string Text(int64_t number) {
    return std::to_string(number);
}

}  // namespace

// The groups are listed one by one because 500 is not among them, so a range test would be wrong.
// The list is repeated in the message of OrdinaryCustomer and in the Required entry for
// Customer.Group; change all three together.
bool IsSchedulingGroup(int64_t group) {
    return group == 200 || group == 300 || group == 400 || group == 600 || group == 700 || group == 800;
}

// Used where a table asks for a guest by group, such as the Npc of a daily task. The second text
// completes the message when the group exists but is a scheduling one.
Ref OrdinaryCustomer() {
    return {"Customer", "Group", "an ordinary guest group (200, 300, 400, 600, 700 and 800 schedule special guests)",
            [](const Tables&, const Table& customers, size_t row) {
                // A group that is not on the scheduling list is ordinary; no other column is
                // consulted.
                return !IsSchedulingGroup(customers.Int(row, "Group"));
            }};
}

Ref AppointmentCustomer() {
    return {"Customer", "Group", "an ordinary guest group with an appointment picture in its AppointmentTask field",
            [](const Tables&, const Table& customers, size_t row) {
                // Both conditions are asked of the same Customer row. An ordinary group whose
                // AppointmentTask text is empty is refused even though the group itself exists.
                return !IsSchedulingGroup(customers.Int(row, "Group")) &&
                       !customers.Text(row, "AppointmentTask").empty();
            }};
}

// Shared by the letter claims of Adorn, Hair and Customer, so a change to the accepted types
// affects all three tables.
Ref KeptLetter() {
    return {"Letter", "ID", "a letter of Type 1 or 2 (Type 0 letters are never kept, so the claim could never be met)",
            [](const Tables&, const Table& letters, size_t row) {
                const int64_t type = letters.Int(row, "Type");
                return type == 1 || type == 2;
            }};
}

Ref ClaimableProduct() {
    return {"Product", "Group", "a product with a Level 1 row or a special item (1001 to 1999)",
            [](const Tables&, const Table& products, size_t row) {
                // A special item passes on its number alone, since its row has Level -1 and could
                // not meet the Level 1 test. For other groups the Level 1 row may be a different
                // row from the one being looked at: if product 5 has levels 1 and 2, both of its
                // rows are accepted.
                const int64_t group = products.Int(row, "Group");
                return (group >= 1001 && group <= 1999) || products.Find("Group", group, "Level", int64_t(1));
            }};
}

Check FirstChairIsTheTutorials() {
    return Rule("Adorn", "Group", [](const Tables& tables, Report& report) {
        const Table& adorn = tables["Adorn"];
        const std::vector<Table::Group> groups = adorn.Groups();
        // An empty table is skipped, because front() needs at least one group.
        if (!groups.empty() && groups.front().id != 200)
            report.Row(groups.front().rows.front(), "the first group in the file is " + Text(groups.front().id) +
                                                        "; it must be 200, the barber chair the tutorial builds");
        // The level 0 row is the unbuilt chair; its cost and claims are those for building level
        // 1.
        const std::optional<size_t> chair = adorn.RowAt(200, 0);
        // Without this row there is nothing to test; the Required entry for Adorn.Group reports a
        // missing group 200.
        if (!chair) return;
        const size_t row = *chair;
        // Reports and carries on, so a chair with several wrong fields gets all its messages in
        // one run. The captures by reference are fine because the lambda is not kept beyond this
        // call.
        const auto need = [&](bool holds, const char* field, const std::string& what) {
            if (!holds) report.Row(row, field, "is " + adorn.Show(row, field) + "; the tutorial's first chair " + what);
        };
        // The price must be a real one, so 0 and -1 fail, and it must fit the starting silver.
        // What is left matters later: a chair for 150 leaves 50, which TutorialHairstyles counts
        // towards the first research.
        const int64_t silver = adorn.Int(row, "NormalUnlockCost");
        need(silver >= 1 && silver <= 200, "NormalUnlockCost", "must cost 1 to 200 silver, of the 200 a new game has");
        need(adorn.Int(row, "UnlockCost") == 0, "UnlockCost", "must cost no gold");
        // Both 0 and -1 mean no prestige is needed, so this is a range test, unlike the two claims
        // below that must be exactly -1.
        need(adorn.Int(row, "PrestigeClaim") <= 0, "PrestigeClaim", "must not need prestige");
        need(adorn.Int(row, "HairClaim") == -1, "HairClaim", "must claim no hairstyle (-1)");
        need(adorn.Int(row, "LetterClaim") == -1, "LetterClaim", "must claim no letter (-1)");
    });
}

// The price of a step stands on the row the step starts from, which is why the last row of a group
// is exempt. In a group with levels 0 to 3, rows 0, 1 and 2 are checked.
Check EveryLevelButTheLastHasAPrice() {
    return Rule("Adorn", "NormalUnlockCost", [](const Tables& tables, Report& report) {
        const Table& adorn = tables["Adorn"];
        for (const Table::Group& group : adorn.Groups())
            for (size_t level = 0; level + 1 < group.rows.size(); ++level) {
                const size_t row = group.rows[level];
                // Just level 0 may hold -1 in place of a price; on a higher level the same -1
                // counts as having none.
                const bool builtAtStart = level == 0 && adorn.Int(row, "NormalUnlockCost") == -1;
                // One of the two prices is enough: NormalUnlockCost 0 with UnlockCost 5 passes,
                // and 0 with 0 is reported.
                if (!builtAtStart && adorn.Int(row, "NormalUnlockCost") < 1 && adorn.Int(row, "UnlockCost") < 1)
                    report.Row(row, "level " + Text(int64_t(level)) + " of group " + Text(group.id) +
                                        " has no price for the next level: set NormalUnlockCost or UnlockCost");
            }
    });
}

Check ProductionLinesMakeProducts() {
    return Rule("Adorn", "ItemGroup", [](const Tables& tables, Report& report) {
        const Table& adorn = tables["Adorn"];
        const Table& products = tables["Product"];
        // A line that has no group in Adorn is passed over here; the Required entry for
        // Adorn.Group names these four as well.
        for (int64_t line : {2700, 2800, 2900, 3000})
            for (const Table::Group& group : adorn.Groups()) {
                if (group.id != line) continue;
                // The position in the group stands for the level, a rule LevelIsPosition checks
                // separately for Adorn.
                for (size_t level = 0; level < group.rows.size(); ++level) {
                    const size_t row = group.rows[level];
                    const int64_t made = adorn.Int(row, "ItemGroup");
                    if (level == 0 && made != 0)
                        report.Row(row, "is " + Text(made) + "; an unbuilt production line makes nothing (0)");
                    if (level > 0 && !products.Find("Group", made, "Level", int64_t(level)))
                        report.Row(row, "line " + Text(line) + " at level " + Text(int64_t(level)) + " makes product " +
                                            Text(made) + " level " + Text(int64_t(level)) +
                                            ", which has no Product row");
                }
            }
    });
}

Check HairstyleGroups() {
    return Rule("Hair", "Group", [](const Tables& tables, Report& report) {
        const Table& hair = tables["Hair"];
        const std::vector<Table::Group> groups = hair.Groups();
        // This does not return, so the groups that do exist are still checked below.
        if (groups.size() < 2)
            report.Whole("has " + Text(int64_t(groups.size())) +
                         " hairstyle groups; the game needs one researched from the start and one for the tutorial");
        std::set<int64_t> pictures;
        for (const Table::Group& group : groups) {
            if (group.rows.size() < 2)
                report.Row(group.rows.front(), "group " + Text(group.id) +
                                                   " has one row; a hairstyle needs level 0 "
                                                   "(not researched) and level 1");
            // A good group is kept as its picture index, so 300 becomes 3. A group such as 250 is
            // reported on its own row and left out of the set, so it does not stretch the range
            // searched for gaps.
            if (group.id >= 100 && group.id % 100 == 0)
                pictures.insert(group.id / 100);
            else
                report.Row(group.rows.front(), "group " + Text(group.id) + " is not a multiple of 100 from 100 up");
        }
        // Group / 100 indexes the hairstyle pictures, so the groups must not leave holes in them.
        const int64_t last = pictures.empty() ? 0 : *pictures.rbegin();
        // Groups 100, 200 and 400 give indexes 1, 2 and 4, so the loop runs to 4 and reports 300
        // as missing. With no good group `last` is 0 and the loop does not run.
        for (int64_t index = 1; index <= last; ++index)
            if (!pictures.count(index))
                report.Whole("no hairstyle group " + Text(index * 100) +
                             ": the groups index the hairstyle pictures and must run 100, 200, ... without gaps");
    });
}

// Follows the money of the tutorial through two tables: first the hairstyle a new game starts
// with, then whether the second one can be paid for. A change to the price or prestige of chair
// 200, or to the first hairstyle's income, can therefore make a Hair row fail.
Check TutorialHairstyles() {
    return Rule("Hair", "PrestigeClaim", [](const Tables& tables, Report& report) {
        const Table& hair = tables["Hair"];
        const Table& adorn = tables["Adorn"];
        const std::vector<Table::Group> groups = hair.Groups();
        // groups[1] is read below, so two groups must exist; HairstyleGroups already reports when
        // there are fewer.
        if (groups.size() < 2) return;
        const Table::Group& start = groups[0];
        // PrestigeClaim -1 in a group's first row is the mark for "researched from the start", and
        // AFreshGameHasAGuest reads it the same way.
        if (hair.Int(start.rows[0], "PrestigeClaim") != -1)
            report.Row(start.rows[0],
                       "the first hairstyle group must start researched: PrestigeClaim -1 in its first row");
        // The income stands on the second row, level 1. A group with a single row gives 0 here and
        // gets no message for it, as HairstyleGroups reports the missing level.
        const int64_t coin = start.rows.size() > 1 ? hair.Int(start.rows[1], "Output") : 0;
        if (start.rows.size() > 1 && coin < 1)
            report.Row(start.rows[1], "Output",
                       "the start hairstyle's price is the tutorial's income; it must be at least 1");

        // The tutorial researches the second group with what is left of the 200 silver after the
        // first chair plus the one haircut coin, and the prestige that chair gave.
        const size_t row = groups[1].rows[0];
        // Two rows of the same chair are needed: level 0 holds the price of building it, level 1
        // the prestige it gives once built.
        const std::optional<size_t> chair = adorn.RowAt(200, 0);
        const std::optional<size_t> built = adorn.RowAt(200, 1);
        // A chair for 150 silver and a coin of 20 leave 200 - 150 + 20 = 70 for the research. If
        // the chair's row is missing, its price counts as 0.
        const int64_t silver = 200 - (chair ? adorn.Int(*chair, "NormalUnlockCost") : 0) + coin;
        const int64_t prestige = built ? adorn.Int(*built, "PrestigeAllVal") : 0;
        const auto need = [&](bool holds, const char* field, const std::string& what) {
            if (!holds) report.Row(row, field, "is " + hair.Show(row, field) + "; the tutorial's hairstyle " + what);
        };
        need(hair.Int(row, "Story") < 1, "Story", "must not be locked in the list (Story below 1)");
        need(hair.Int(row, "LetterClaim") == -1, "LetterClaim", "must claim no letter (-1)");
        const std::string& claim = hair.Text(row, "AdornClaim");
        need(claim == "-1" || claim == "200,1", "AdornClaim", "may claim only \"200,1\" or nothing (\"-1\")");
        // The limit moves with the chair's level 1 row: if that gives 10 prestige, a claim of 10
        // passes and 11 does not. A claim of -1 passes as well.
        need(hair.Int(row, "PrestigeClaim") <= prestige, "PrestigeClaim",
             "may need at most the " + Text(prestige) + " prestige of the first chair");
        const int64_t type = hair.Int(row, "UnlockCostType");
        const int64_t price = hair.Int(row, "UnlockCost");
        // There are two accepted forms: silver (type 0) within the budget, or type -1 with a price
        // of exactly 0. A wrong type is also reported under UnlockCost, so look at both fields
        // when this message appears.
        need((type == 0 && price <= silver) || (type == -1 && price == 0), "UnlockCost",
             "must be free (type -1, price 0) or cost at most the " + Text(silver) + " silver left in the tutorial");
    });
}

RowRule CustomerSkillValues() {
    return [](const RowView& row) -> Issue {
        const std::string& text = row.Text();
        // The same column holds two different things: a delay range for scheduling groups and
        // skill numbers for ordinary guests.
        if (IsSchedulingGroup(row.Int("Group"))) {
            // The format test has to come first, because the short-circuit keeps [0] and [1] from
            // being read on a list that is too short. "30,60" and "30,30" pass, "60,30" fails.
            const bool range = IsWholeNumberList(text, 2) && TextList::Ints(text)[0] <= TextList::Ints(text)[1];
            if (!range) return "\"" + text + "\": a special guest's row needs its delay as \"a,b\" minutes with a <= b";
            return std::nullopt;
        }
        if (!IsWholeNumberList(text, 2)) return "\"" + text + "\": a guest's skill needs two whole numbers \"x,y\"";
        // The column name is spelled this way in the lookup, so it must stay in step with the
        // table's header. For skill type 1, "0,-99" passes and "0,-100" does not; other skill
        // types have no limit on y.
        if (row.Int("SkillTpye") == 1 && TextList::Ints(text)[1] <= -100)
            return "\"" + text + "\": a speed-up skill needs y above -100";
        return std::nullopt;
    };
}

Check AFreshGameHasAGuest() {
    return Rule("Customer", "UnlockHair", [](const Tables& tables, Report& report) {
        const Table& customers = tables["Customer"];
        const Table& hair = tables["Hair"];
        // Collects the hairstyle groups a new game already has, judged by the first row of each
        // group.
        std::set<int64_t> researched;
        for (const Table::Group& group : hair.Groups())
            if (hair.Int(group.rows[0], "PrestigeClaim") == -1) researched.insert(group.id);
        // One fitting guest is enough, so the first match ends the check without a report. If
        // hairstyle 100 starts researched, an ordinary customer row with UnlockHair 100 will do;
        // scheduling rows do not count.
        for (size_t row = 0; row < customers.Size(); ++row)
            if (!IsSchedulingGroup(customers.Int(row, "Group")) && researched.count(customers.Int(row, "UnlockHair")))
                return;
        report.Whole(
            "no ordinary guest group is unlocked in a new game: give one UnlockHair = a hairstyle "
            "researched from the start");
    });
}

Check OnePostman() {
    return Rule("Employee", "Group", [](const Tables& tables, Report& report) {
        const std::vector<Table::Group> groups = tables["Employee"].Groups();
        // Groups are counted, not rows, so a postman with several levels is still one. Both 701
        // and 800 are inside the range.
        const auto postmen = std::count_if(groups.begin(), groups.end(),
                                           [](const Table::Group& g) { return g.id >= 701 && g.id <= 800; });
        if (postmen != 1)
            report.Whole("has " + Text(postmen) + " postman groups (701 to 800); the game needs exactly one");
    });
}

Check PromotionLevels() {
    return Rule("Advertise", "Level", [](const Tables& tables, Report& report) {
        const Table& advertise = tables["Advertise"];
        // The number of rows sets the highest level allowed, so removing a row can make the top
        // level of another row wrong.
        const int64_t count = int64_t(advertise.Size());
        if (count > 4) report.Whole("has " + Text(count) + " promotion levels; the promotion has pictures for 4");
        std::set<int64_t> seen;
        for (size_t row = 0; row < advertise.Size(); ++row) {
            const int64_t level = advertise.Int(row, "Level");
            // The insert runs for levels in range and fails on a repeat. With levels 1, 2, 2 the
            // third row is reported, and the missing 3 shows up through that. When no row is
            // reported, n rows in 1 to n without repeats hold each level once; their order in the
            // file is free.
            if (level < 1 || level > count || !seen.insert(level).second)
                report.Row(row,
                           "is " + Text(level) + "; the promotion levels must be 1 to " + Text(count) + ", once each");
        }
    });
}

Check AchievementTiersAscend() {
    return Rule("Achieve", "Task", [](const Tables& tables, Report& report) {
        const Table& achieve = tables["Achieve"];
        // Tiers are compared in row order within a group, starting from the second, so a group
        // with one row passes. Targets of 10, 50, 50 are reported at the third row, because equal
        // is not more.
        for (const Table::Group& group : achieve.Groups())
            for (size_t tier = 1; tier < group.rows.size(); ++tier)
                if (achieve.Int(group.rows[tier], "Task") <= achieve.Int(group.rows[tier - 1], "Task"))
                    report.Row(group.rows[tier], "is " + achieve.Show(group.rows[tier], "Task") +
                                                     "; a tier must ask more than the one before it");
    });
}

RowRule AchievementLevelGroup() {
    // OtherGroup is a reference whose target table depends on TaskType: 13 looks in Adorn, 19 in
    // Hair and 14 in Employee. For other types the value is not looked at. A new type that refers
    // to a group needs a case here, and a place in the list of types barred from the counter
    // groups in AllChecks.
    return [](const RowView& row) -> Issue {
        switch (row.Int("TaskType")) {
            case 13:
                return RefProblem(row.tables, {"Adorn", "Group", "", {}}, row.Int());
            case 19:
                return RefProblem(row.tables, {"Hair", "Group", "", {}}, row.Int());
            case 14:
                return RefProblem(row.tables, {"Employee", "Group", "", {}}, row.Int());
            default:
                return std::nullopt;
        }
    };
}

Check CompletionTaskIsLast() {
    return Rule("DailyTasks", "TargetType", [](const Tables& tables, Report& report) {
        const Table& daily = tables["DailyTasks"];
        // The return matters: Size() is unsigned, so Size() - 1 on an empty table would wrap to a
        // huge row number.
        if (daily.Size() == 0) {
            report.Whole("needs its completion task as the last row");
            return;
        }
        const size_t last = daily.Size() - 1;
        // The completion task is known by its place as well as its type; FiveTasksOnDayOne leaves
        // out the last row on the strength of this.
        if (daily.Int(last, "TargetType") != 0)
            report.Row(last, "is " + daily.Show(last, "TargetType") + "; the last row is the completion task (0)");
        // Only the upper end is tested here. The AtLeast(1) entry for the same field gives the
        // lower one, so together they allow 1 to 5.
        if (daily.Int(last, "Target") > 5)
            report.Row(last, "Target",
                       "is " + daily.Show(last, "Target") + "; the completion task counts 5 tasks a day");
    });
}

Check FiveTasksOnDayOne() {
    return Rule("DailyTasks", "DayofNum", [](const Tables& tables, Report& report) {
        const Table& daily = tables["DailyTasks"];
        int64_t eligible = 0;
        // Writing row + 1 < Size() leaves out the completion task at the end and also holds for an
        // empty table, where nothing is counted.
        for (size_t row = 0; row + 1 < daily.Size(); ++row) {
            const int64_t day = daily.Int(row, "DayofNum");
            // Day -1 is shut out explicitly, as it would otherwise pass the <= 1 test. Days 1, 1,
            // 0, -1 and 3 give three eligible tasks, which is too few.
            if (day != -1 && day <= 1) ++eligible;
        }
        if (eligible < 5)
            report.Whole(Text(eligible) + " tasks besides the completion task can be drawn on day 1; 5 are drawn");
    });
}

Check FixedMainTasks() {
    return Rule("MainTask", "Finished", [](const Tables& tables, Report& report) {
        const Table& tasks = tables["MainTask"];
        // IDs equal positions from 0, as IdIsPosition checks for this table, so task 58 needs 59
        // rows.
        if (tasks.Size() < 59)
            report.Whole("has " + Text(int64_t(tasks.Size())) +
                         " tasks; tasks 41, 49 and 58 are tied to the game, so it needs at least 59");
        struct Fixed {
            int64_t id;
            const char* type;
            const char* goal;
            const char* what;
        };
        // These goals must also satisfy MainTaskGoal: "1000,1" with type 4 is Employee group 1000
        // at level 1, and the two type 7 goals start with area 0 or 1.
        for (const Fixed& fixed : {Fixed{41, "4", "1000,1", "hiring the director"},
                                   Fixed{49, "7", "0,1", "unlocking the therapeutic centre"},
                                   Fixed{58, "7", "1,1", "unlocking the perfume research centre"}}) {
            // A missing task is skipped here; the size check above speaks for a table that is too
            // short.
            const std::optional<size_t> row = tasks.Find("ID", fixed.id);
            if (!row) continue;
            // Type and goal are compared as exact text, so "1000, 1" with a space would not match
            // "1000,1".
            if (tasks.Text(*row, "FinishedType") != fixed.type)
                report.Row(*row, "FinishedType",
                           std::string("task ") + Text(fixed.id) + " is " + fixed.what + ": FinishedType \"" +
                               fixed.type + "\"");
            if (tasks.Text(*row, "Finished") != fixed.goal)
                report.Row(*row, std::string("task ") + Text(fixed.id) + " is " + fixed.what + ": Finished \"" +
                                     fixed.goal + "\"");
        }
    });
}

RowRule MainTaskGoal() {
    return [](const RowView& row) -> Issue {
        const std::string& type = row.Text("FinishedType");
        const std::string& goal = row.Text();
        if (type == "1" || type == "2" || type == "4") {
            // The type picks the table that the "group,level" goal points into; this is the one
            // branch that looks at another table.
            const char* table = type == "1" ? "Adorn" : type == "2" ? "Hair" : "Employee";
            if (!IsWholeNumberList(goal, 2)) return "\"" + goal + "\" is not the \"group,level\" goal of type " + type;
            // The list is known to have two parts by now, so claim[0] and claim[1] exist.
            const std::vector<int> claim = TextList::Ints(goal);
            // The level is part of the lookup: goal "300,2" of type 1 needs group 300 of Adorn to
            // have a level 2 row, not just to exist.
            if (!row.tables[table].RowAt(claim[0], claim[1]))
                return "\"" + goal + "\" names " + table + " group " + Text(claim[0]) + " level " + Text(claim[1]) +
                       ", which has no row";
            return std::nullopt;
        }
        if (type == "3" || type == "5" || type == "6") {
            if (!IsWholeNumberList(goal, 1)) return "\"" + goal + "\" is not the count goal of type " + type;
            return std::nullopt;
        }
        if (type == "7") {
            // The first number is the area and must be 0 or 1; the second has no bounds beyond
            // being a whole number.
            const bool area =
                IsWholeNumberList(goal, 2) && (TextList::Ints(goal)[0] == 0 || TextList::Ints(goal)[0] == 1);
            if (!area) return "\"" + goal + "\" is not the \"area,count\" goal of type 7 (area 0 or 1)";
            return std::nullopt;
        }
        // Reached when no branch above took the type. A new task type needs its own branch, or
        // each of its rows is reported here.
        return "the FinishedType \"" + type + "\" is none of the task types \"1\" to \"7\"";
    };
}

Check CommentSetsResolve() {
    return Rule("BulletBubble", "Odds", [](const Tables& tables, Report& report) {
        const Table& comments = tables["BulletBubble"];
        const Table& adorn = tables["Adorn"];
        // The set a group's comments come from, as the game resolves it.
        const auto setOf = [&](int64_t group) {
            const std::optional<size_t> row = comments.Find("TargetGroup", group);
            // A group with no row, or with Odds -1, uses its own number as the set. Group 700
            // without a row resolves to set 700; with Odds 610 it resolves to 610.
            if (!row || comments.Int(*row, "Odds") == -1) return group;
            return comments.Int(*row, "Odds");
        };
        const auto need = [&](int64_t set, const std::string& use) {
            // A set exists when some row carries its number in Odds, so both the fixed sets and
            // the resolved ones are searched for there.
            if (!comments.Find("Odds", set)) report.Whole("no comment set " + Text(set) + ", which " + use);
        };
        // Keep the size equal to the number of entries. Too many will not compile, but too few
        // leave a spare pair with a null text, which `need` cannot turn into a string.
        const std::array<std::pair<int64_t, const char*>, 11> fixed = {
            {{1, "the salon's opening shows"},
             {2, "the thief shows"},
             {3, "the bully shows"},
             {4, "the billionaire shows"},
             {5, "the investor shows"},
             {6, "the garbage shows"},
             {7, "the hair master's arrival shows"},
             {8, "the hair master's leaving shows"},
             {10, "the tip desk filling up shows"},
             {29, "a hairstyle research shows"},
             {600, "building any decoration up to 600 shows"}}};
        for (const auto& [set, use] : fixed) need(set, use);
        // Decorations up to 600 share the fixed set 600, and groups 3401 to 4000 are left out. So
        // 3400 and 4001 need a set of their own, while 3401 and 4000 do not.
        for (const Table::Group& group : adorn.Groups())
            if (group.id > 600 && (group.id < 3401 || group.id > 4000))
                need(setOf(group.id), "building decoration group " + Text(group.id) + " shows");
    });
}

Check BoostLevels() {
    return Rule("Advertising", "Level", [](const Tables& tables, Report& report) {
        const Table& boosts = tables["Advertising"];
        for (const Table::Group& group : boosts.Groups()) {
            for (size_t index = 0; index < group.rows.size(); ++index) {
                const size_t row = group.rows[index];
                // Boost levels start at 1, not at 0 as LevelIsPosition expects, hence the + 1 and
                // a separate check.
                if (boosts.Int(row, "Level") != int64_t(index) + 1)
                    report.Row(row, "is " + boosts.Show(row, "Level") + "; the levels of boost " + Text(group.id) +
                                        " must run 1, 2, ... in file order");
                // The top level is the last row of the group. Three levels with LvUpdate 5, 10, 0
                // pass; when a fourth is added, the old last row needs a number above 0.
                const bool top = index + 1 == group.rows.size();
                const int64_t adverts = boosts.Int(row, "LvUpdate");
                if (top && adverts != 0)
                    report.Row(row, "LvUpdate",
                               "is " + Text(adverts) + "; the top level of a boost levels up no more (0)");
                if (!top && adverts < 1)
                    report.Row(row, "LvUpdate",
                               "is " + Text(adverts) + "; a level below the top needs adverts to level up");
            }
        }
    });
}

Check SpecialItemsExist() {
    return Rule("Product", "Group", [](const Tables& tables, Report& report) {
        const Table& products = tables["Product"];
        // Each item must have a row at Level -1; a row of the same group at another level does not
        // satisfy this.
        for (int64_t group : {1001, 1002, 1003, 1004})
            if (!products.Find("Group", group, "Level", int64_t(-1)))
                report.Whole("no special item " + Text(group) + " at Level -1 (prizes of the card game and the pool)");
    });
}

Check LuckyBagLevels() {
    return Rule("Sachet", "Level", [](const Tables& tables, Report& report) {
        const Table& sachets = tables["Sachet"];
        const std::vector<Table::Group> stands = tables["Adorn"].Groups();
        // The iterator points into the local copy `stands`, which has to live as long as `stand`
        // is used.
        auto stand = std::find_if(stands.begin(), stands.end(), [](const Table::Group& g) { return g.id == 4000; });
        // Without decoration 4000 there are no levels to cover; its absence is reported by the
        // Required entry for Adorn.Group.
        if (stand == stands.end()) return;
        // Level 0 is the unbuilt stand and needs no bags. With four rows in group 4000, Sachet
        // must have levels 1, 2 and 3; further Sachet rows are not reported.
        for (int64_t level = 1; level < int64_t(stand->rows.size()); ++level)
            if (!sachets.Find("Level", level))
                report.Whole("no row for lucky-bag level " + Text(level) + ", which decoration 4000 reaches");
    });
}

namespace {

// The one list of language columns, used by DialogCommas below and by AllChecks through
// LanguageColumns. The names are used to look up cells, so they must match the table's columns.
constexpr std::string_view kLanguageColumns[] = {
    "ChineseSimplified", "English", "ChineseTraditional", "French", "German",
    "Spanish",           "Turkish", "Portuguese",         "Russian"};


}  // namespace

Check CodeTextKeys() {
    return Rule("Language", "Key", [](const Tables& tables, Report& report) {
        const Table& language = tables["Language"];
        // The check runs one way: a key the game shows must have a row, while a row whose key is
        // not on the list is not reported.
        for (const std::string& key : GameTextKeys())
            if (!language.Find("Key", key))
                report.Whole("no row for the text key \"" + key + "\", which the game shows");
    });
}

Check DialogCommas() {
    return Rule("Language", "Key", [](const Tables& tables, Report& report) {
        const Table& language = tables["Language"];
        // Dialog texts are split into title and message at their ASCII commas.
        struct Rule {
            // Inside this lambda the name Rule means this struct and hides the factory of the same
            // name that is called just outside.
            const char* key;
            // True asks for exactly one comma, as the text is a whole "title,message". False asks
            // for none, because the text is one piece of such a pair and a comma of its own would
            // move the split.
            bool oneComma;
        };
        for (const Rule& rule :
             {Rule{"key_unlocktupfa2", true}, Rule{"key_unlockxiangshui", true}, Rule{"key_unlockdailytask", true},
              Rule{"key_information", false}, Rule{"key_wufafangzhi", false}, Rule{"key_full", false},
              Rule{"key_need", false}, Rule{"key_ygjstj", false}}) {
            const std::optional<size_t> row = language.Find("Key", std::string(rule.key));
            // A key without a row has no text to test, so it is skipped.
            if (!row) continue;
            // Each language is tested by itself, since a translator may add or drop a comma in
            // just one of them.
            for (std::string_view column : kLanguageColumns) {
                const std::string& text = language.Text(*row, column);
                // Just the ASCII character counts. In UTF-8 a full-width comma has no byte equal
                // to ',', so it can be used freely inside a title or message.
                const auto commas = std::count(text.begin(), text.end(), ',');
                if (rule.oneComma && commas != 1)
                    report.Row(
                        *row, std::string(column),
                        std::string(rule.key) + " is a dialog's \"title,message\" and needs exactly one ASCII comma");
                if (!rule.oneComma && commas != 0)
                    report.Row(*row, std::string(column),
                               std::string(rule.key) +
                                   " is joined into a dialog's \"title,message\" and must hold no ASCII comma");
            }
        }
    });
}

// The span points at a constant array with static lifetime, so callers may keep it for as long as
// the program runs.
std::span<const std::string_view> LanguageColumns() {
    return kLanguageColumns;
}

}  // namespace Vexel::datacheck
