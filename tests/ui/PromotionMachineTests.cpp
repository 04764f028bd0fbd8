#include <gtest/gtest.h>

#include "core/BeanManager.h"
#include "ui/PromotionMachine.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

const platform::DateTime SessionStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);

// A salon started again while a paid promotion's cool-down still had two minutes to run.
class RestartDuringCoolDown : public testsupport::SalonWindows {
protected:
    RestartDuringCoolDown()
        : SalonWindows({{"GUIDE", 18}, {"GUIDEAD009", 100}, {"AdvertiseCDTime", SessionStart.AddSeconds(120).ToText()}}) {}
};

TEST_F(RestartDuringCoolDown, TheCoolDownResumesAndEndsAtItsSavedEnd) {
    PromotionMachine& machine = *PromotionMachine::Instance();
    EXPECT_TRUE(machine.InCd());
    EXPECT_EQ(machine.CDTime(), SessionStart.AddSeconds(120));
    Seconds(110);
    EXPECT_TRUE(machine.InCd());
    Seconds(12);
    EXPECT_FALSE(machine.InCd());
    EXPECT_EQ(BeanManager::Instance()->GetAdvertiseCDTime(), platform::DateTime::MinValue());
    EXPECT_EQ(PromotionMachine::AutoTotalNum, 0);  // the automatic rounds did not come back
}

}  // namespace
