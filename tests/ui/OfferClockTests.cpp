#include <gtest/gtest.h>

#include <string>

#include "core/BeanManager.h"
#include "ui/OfferClock.h"
#include "upgrades/BoostFlags.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

using OfferRules = testsupport::SalonWindows;

TEST_F(OfferRules, AnOfferShowsOnlyWhileNoneOfItsBoostsAndForGuestsNotTheOtherGuestBoostRuns) {
    BeanManager& beans = *BeanManager::Instance();
    const struct {
        const char* running;
        int32_t runningGroup;
        std::array<bool, 6> shows;  // groups 100 to 600
    } cases[] = {
        {"nothing", 0, {true, true, true, true, true, true}},
        {"more guests 200", 200, {true, false, true, false, true, true}},
        {"more guests 400", 400, {true, false, true, false, true, true}},
        {"haircut prices 300", 300, {true, true, false, true, true, true}},
        {"beauty prices 500", 500, {true, true, true, true, false, true}},
        {"tips 600", 600, {true, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running);
        for (int32_t group : OfferClock::OfferGroups) BoostFlags::End(beans, group);
        if (c.runningGroup != 0) BoostFlags::SwitchOn(beans, c.runningGroup);
        for (size_t i = 0; i < OfferClock::OfferGroups.size(); ++i)
            EXPECT_EQ(OfferClock::BuffShow(beans, OfferClock::OfferGroups[i]), c.shows[i]) << OfferClock::OfferGroups[i];
    }
    // Any of the four flags of a group holds its offer back, not only the one its advert sets.
    for (int32_t group : OfferClock::OfferGroups) BoostFlags::End(beans, group);
    beans.SetAdvertisingEarningsFood(300, true);
    EXPECT_FALSE(OfferClock::BuffShow(beans, 300));
}

}  // namespace
