/*
 * Checks how hiring, work and rest appear both in the saved employee data and in the salon scene.
 * Each test builds its own salon, starts it, and compares the saved state and due time with the
 * employee objects. State 1 goes with a work period, 0 with a rest or with nobody hired.
 */
#include <gtest/gtest.h>

#include "core/BeanManager.h"
#include "core/config/Employee.h"
#include "platform/GameObject.h"
#include "support/SalonWorld.h"
#include "support/StaffKeys.h"
#include "world/EmployeeCashier.h"
#include "world/EmployeeManager.h"

using namespace Vexel;

namespace {

constexpr int Cashier = 100;

TEST(Staff, AFreshSalonShowsNobodyAndTheClockSavesNothing) {
    testsupport::SalonWorld world;
    world.Start();
    // The due time is kept as text and compared later, so a clock that rewrote it during the three
    // seconds would show.
    const std::string saved = world.beans().GetEmployeeDueTime(Cashier).ToText();
    world.Run(3);
    for (auto& employee : EmployeeManager::Instance()->employees) {
        ASSERT_TRUE(employee);
        EXPECT_FALSE(employee->gameObject().activeSelf()) << employee->gameObject().name();
    }
    EXPECT_EQ(world.beans().GetEmployeeState(Cashier), 0);
    EXPECT_EQ(world.beans().GetEmployeeDueTime(Cashier).ToText(), saved);
}

TEST(Staff, AHireShowsTheEmployeeAtOnceInASavedWorkPeriod) {
    testsupport::SalonWorld world;
    world.Start();
    EmployeeCashier& cashier = world.Get<EmployeeCashier>("Staff/Cashier");
    // No frame runs before the checks below, so the level change itself must show the employee and
    // save a period that ends exactly WorkTime seconds from now.
    world.beans().SetEmployeeLv(Cashier, 1);
    EXPECT_TRUE(cashier.gameObject().activeSelf());
    EXPECT_TRUE(cashier.IsWorking());
    EXPECT_EQ(world.beans().GetEmployeeState(Cashier), 1);
    const int workTime = cashier.Row()->WorkTime;
    EXPECT_DOUBLE_EQ(world.beans().GetEmployeeDueTime(Cashier).SecondsSince(world.engine().clock().Now()), workTime);
    // The first step after the due time starts the rest.
    world.Run(workTime - 0.5);
    EXPECT_TRUE(cashier.IsWorking());
    world.Run(2);
    EXPECT_FALSE(cashier.IsWorking());
    EXPECT_EQ(world.beans().GetEmployeeState(Cashier), 0);
}

TEST(Staff, AWorkPeriodThatEndedWhileTheGameWasClosedTurnsIntoARestFromNow) {
    nlohmann::json staff = testsupport::HiredStaff({Cashier});
    staff["100"]["dueTime"] = "01/01/2026 08:00:00";  // an hour before the salon opens
    testsupport::SalonWorld world(nlohmann::json{{"Employee", staff}});
    world.Start();
    EmployeeCashier& cashier = world.Get<EmployeeCashier>("Staff/Cashier");
    EXPECT_TRUE(cashier.gameObject().activeSelf());
    EXPECT_FALSE(cashier.IsWorking());
    EXPECT_EQ(world.beans().GetEmployeeState(Cashier), 0);
    // Counted from the old due time, the rest would end an hour earlier than this. The 1.5 seconds
    // allow for time that passes during the start.
    EXPECT_NEAR(world.beans().GetEmployeeDueTime(Cashier).SecondsSince(world.engine().clock().Now()),
                cashier.Row()->RestTime, 1.5);
}

}  // namespace
