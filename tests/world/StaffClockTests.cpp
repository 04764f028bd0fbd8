/*
 * Runs the staff clock through a table of saved situations and checks which call the employee gets
 * and what is saved afterwards. SetUp puts the case's periods into the staff table, builds a
 * manager over one employee that notes its calls, and only then writes the case's level, state and
 * due time. The test advances game time by a second and reads the notes and the saved values. As
 * the wall clock does not move, due times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BeanManager.h"
#include "platform/GameObject.h"
#include "support/PlayerStateWorld.h"
#include "world/EmployeeManager.h"
#include "world/IEmpolyee.h"

using namespace Vexel;

namespace {

constexpr int Group = 100;

// An employee that only notes what the clock asks of it.
class NotingEmployee : public IEmpolyee {
public:
    std::vector<std::string> calls;
    void StartWork() override {
        // The base method still runs, because the clock's choice depends on whether the employee
        // is at work; the note comes on top.
        IEmpolyee::StartWork();
        calls.push_back("StartWork");
    }
    void StartRest() override {
        IEmpolyee::StartRest();
        calls.push_back("StartRest");
    }
};

struct ClockCase {
    const char* name;
    int level;
    int workMinutes;  // -1: none
    int restMinutes;  // -1: none
    // 1 stands for work and 0 for rest. It is what the save says, and can differ from working,
    // which is what the employee is doing.
    int savedState;
    double dueFromNow;  // seconds
    bool working;
    const char* call;  // "" for none
    int stateAfter;
    double dueAfterFromNow;
    bool shown;
};

// GoogleTest finds this function by its name and prints the case with it; otherwise a failure
// would show the raw bytes of the struct.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

// The mark for no period passes through unchanged; multiplied, it would turn into -60.
int Seconds(int minutes) { return minutes == -1 ? -1 : minutes * 60; }

// The staff clock on a manual clock that stands still: one employee of group 100 whose row at
// level 1 has the case's periods, its saved period set before one step of the clock.
class StaffClockTable : public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override {
        const ClockCase& c = GetParam();
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(std::string(SALON_TEST_DATA_DIR) + "/Datas/Employee.json"));
        for (auto& row : rows)
            if (row["Group"] == Group && row["Level"] == 1) {
                row["WorkTime"] = Seconds(c.workMinutes);
                row["RestTime"] = Seconds(c.restMinutes);
            }
        world_.Table("Employee", rows.dump());
        world_.Start();

        platform::GameObject& employeeObject = world_.engine().CreateObject("Employee");
        employee_ = &employeeObject.AddComponent<NotingEmployee>();
        employee_->GroupId = Group;
        platform::GameObject& managerObject = world_.engine().CreateObject("Staff");
        // The object stays inactive until the employee is in the list, so the manager starts with
        // the list filled.
        managerObject.SetActive(false);
        manager_ = &managerObject.AddComponent<EmployeeManager>();
        manager_->employees.emplace_back(employee_);
        managerObject.SetActive(true);
        // This step comes before the case is saved, so the manager's own start cannot act on the
        // case's state and due time.
        world_.engine().Step(1.0 / 60);  // the manager starts with nobody hired

        BeanManager& beans = world_.beans();
        now_ = world_.clock().Now();
        beans.SetEmployeeLv(Group, c.level);
        beans.SetEmployeeState(Group, c.savedState);
        beans.SetEmployeeDueTime(Group, now_.AddSeconds(c.dueFromNow));
        // Level 0 means not hired: the employee is neither shown nor put to work.
        if (c.level > 0) {
            employeeObject.SetActive(true);
            c.working ? employee_->StartWork() : employee_->StartRest();
        }
        // Drops the call that SetUp itself has just caused, leaving only those of the clock.
        employee_->calls.clear();
    }

    // One step of the clock: it steps once a second of game time, and the wall clock stands still.
    void OneClockStep() {
        // Sixty frames of 1/60 s make up the one second between two steps of the clock.
        for (int frame = 0; frame < 60; ++frame) world_.engine().Step(1.0 / 60);
    }

    testsupport::PlayerStateWorld world_;
    NotingEmployee* employee_ = nullptr;
    EmployeeManager* manager_ = nullptr;
    platform::DateTime now_;
};

TEST_P(StaffClockTable, OneStepMakesTheCallAndSavesThePeriod) {
    const ClockCase& c = GetParam();
    OneClockStep();
    // An empty text in the case stands for no call and gives an empty list.
    const std::vector<std::string> expected = *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{};
    EXPECT_EQ(employee_->calls, expected);
    EXPECT_EQ(employee_->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(world_.beans().GetEmployeeState(Group), c.stateAfter);
    // A new period counts from now and not from the old due time: a rest of one minute begun 1 s
    // late is due at 60, not at 59.
    EXPECT_DOUBLE_EQ(world_.beans().GetEmployeeDueTime(Group).SecondsSince(now_), c.dueAfterFromNow);
    // The same second again: a period switched now is not switched twice.
    OneClockStep();
    EXPECT_EQ(employee_->calls, expected);
}

constexpr double Days = 86400;

// A due time equal to now has not passed yet, so nothing switches. One 3 days ahead is longer than
// the period itself, which can only come from a clock set back; the period is then counted again
// from now, as 120 s for work or 60 s for rest. Without a work period, the employee goes to work
// when the rest is over and nothing is saved, so the old state and due time remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaffClockTable,
    ::testing::Values(
        ClockCase{"NotHiredIsHiddenAndNothingIsSaved", 0, 2, 1, 1, -5, false, "", 1, -5, false},
        ClockCase{"WorkOverStartsASavedRest", 1, 2, 1, 1, -1, true, "StartRest", 0, 60, true},
        ClockCase{"RestOverStartsASavedWork", 1, 2, 1, 0, -1, false, "StartWork", 1, 120, true},
        ClockCase{"DueEqualToNowSwitchesNothing", 1, 2, 1, 1, 0, true, "", 1, 0, true},
        ClockCase{"WithinTheWorkPeriodNothingHappens", 1, 2, 1, 1, 30, true, "", 1, 30, true},
        ClockCase{"NoPeriodsStartsWorkWithoutSaving", 1, -1, -1, 0, 3 * Days, false, "StartWork", 0, 3 * Days, true},
        ClockCase{"NoPeriodsAlreadyAtWork", 1, -1, -1, 0, -5, true, "", 0, -5, true},
        ClockCase{"RestingByItselfStartsWorkOnceTheRestIsOver", 1, -1, 1, 0, -1, false, "StartWork", 0, -1, true},
        ClockCase{"RestingByItselfWaitsForTheRest", 1, -1, 1, 0, 30, false, "", 0, 30, true},
        ClockCase{"RestingByItselfKeepsWorkingAfterTheRest", 1, -1, 1, 0, -1, true, "", 0, -1, true},
        ClockCase{"ClockSetBackDuringWorkCountsTheWorkAgainFromNow", 1, 2, 1, 1, 3 * Days, true, "", 1, 120, true},
        ClockCase{"ClockSetBackDuringRestCountsTheRestAgainFromNow", 1, 2, 1, 0, 3 * Days, false, "", 0, 60, true},
        ClockCase{"ClockSetBackWhileRestingByItself", 1, -1, 1, 0, 3 * Days, false, "", 0, 60, true},
        ClockCase{"NoRestPeriodEndsTheRestAtOnce", 1, 2, -1, 0, -1, false, "StartWork", 1, 120, true},
        ClockCase{"NoWorkPeriodWithARowOfRestOnlyIsRestingByItself", 1, -1, 5, 1, -1, true, "", 1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
