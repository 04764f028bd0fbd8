/*
 * Overwrites a loaded bean store in place with the values of a busy game and saves it as the last
 * step. Most records are changed where they stand, so their keys remain those that loading gave,
 * while the product shelf and the spice shop are emptied and rebuilt from the data tables. Times
 * are offsets from the `now` passed in. The tables must be loaded beforehand and hold at least
 * three products and six spices.
 */
#pragma once
#include <algorithm>

#include "core/BeanManager.h"
#include "core/DataManager.h"

namespace testsupport {

// Fills every record of a loaded store the way a long-played game would, then saves in full:
// every level at its top, every flag set, every date a real one, the bag, the shelf, the shop
// and the tasks in use. The tutorial is finished, so a start keeps it.
inline void FillLateGame(Vexel::BeanManager& beans, platform::DateTime now) {
    const Vexel::DataManager& data = Vexel::DataManager::Instance();
    beans.Currency.SetPlayerSilver(123'456'789'012);
    beans.Currency.SetPlayerGold(98'765);
    beans.Currency.SetPlayerPrestige(54'321);
    Vexel::BeanBaseManager::SetLanguage(40);
    Vexel::BeanBaseManager::SetIsMute(true);
    beans.GuideStep = 18;
    beans.FirstAD15 = 100;
    for (auto& [key, bean] : beans.AdornBeans) {
        // Levels count from 0, so the top one is the number of rows less one: a group with five
        // rows gets level 4. The group must exist in the table, as the result is dereferenced
        // unchecked.
        bean.SetAdornLevel(int32_t(data.GetAdorns(bean.AdornGroup)->size()) - 1);
        bean.ProductTime = now.AddMinutes(45);
        bean.UsedCount = 1;
        bean.ParyAdCount = 1;
        bean.ParyFreeCd = true;
        // The time of day is cut off first, which makes this the coming midnight.
        bean.ParyTime = now.Date().AddDays(1);
        bean.AdVidwCount = 7;
    }
    for (auto& [key, bean] : beans.HairBeans) bean.SetHairLevel(int32_t(data.GetHairs(bean.HairGroup)->size()) - 1);
    for (auto& [key, bean] : beans.employeeBeans) {
        bean.SetEmployeeLevel(int32_t(data.GetEmployees(bean.EmployeeGroup)->size()) - 1);
        bean.SetShowADLock(false);
        bean.CDTime = now.AddHours(2);
        bean.workState = 1;
        bean.dueTime = now.AddMinutes(3);
    }
    for (auto& [key, bean] : beans.Customers) {
        bean.Unlocked = bean.attended = bean.GetedReward = true;
        bean.GUIDEFirst = false;
    }
    int index = 0;
    for (auto& [key, bean] : beans.mainTaskBeans) {
        // Tasks at even places are finished and rewarded and the others stay open, so both states
        // get saved.
        bean.Finised = bean.GetReward = index % 2 == 0;
        bean.ProgressVal = index++;
    }
    // The loop left the number of tasks in `index`, so ten tasks would make this 5.
    beans.CurrentTask = index / 2;
    for (auto& [key, bean] : beans.dailyTaskBeans) {
        bean.CurrentValue = 3;
        bean.Finished = true;
        bean.Geted = true;
    }
    // A higher level is kept, and a level below 1 is raised to 1.
    beans.advertise.SetAdvertiseLv(std::max(1, beans.advertise.AdvertiseLv()));
    beans.advertise.CDTime = now.AddMinutes(20);
    for (auto& [key, bean] : beans.AdvertisingBeans) {
        bean.AddCustomOpen = bean.AddEarningsHair = bean.AddEarningsMeijia = bean.AddEarningsFood = true;
        bean.ClickNum = 1;
        bean.TimeShow = now.AddHours(1);
    }
    for (auto& [key, list] : beans.appointmentTaskBeans) {
        // Only the first entry of each list changes, and the list must not be empty.
        list.front().TaskGeted = list.front().AwardShow = true;
        list.front().BeginTime = now.AddHours(2);
    }
    for (Vexel::BagBean& bean : beans.bagBeans) bean.Number = 5;
    // Cleared first so that filling the same store twice still leaves three slots.
    beans.productBeans.clear();
    for (int slot = 0; slot < 3; ++slot) beans.productBeans.push_back({slot, slot + 1, data.GetAllProducts()[size_t(slot)]});
    beans.platformNum = 3;
    // Counting starts again for the letters, so the first is marked as received and every second
    // one after it.
    index = 0;
    for (auto& [key, bean] : beans.letterBeans) bean.getted = bean.getteMiJi = index++ % 2 == 0;
    beans.postManWork = now.AddHours(1);
    beans.postManPocket = "1001,1002,1003";
    beans.UnlockTherapeuticCentre = beans.UnlockPerfumeResearchCentre = true;
    beans.finishCreateJunk = beans.showedMarket = beans.settingReddotShow = true;
    for (auto& [key, bean] : beans.perfumeBean) {
        bean.num = 4;
        bean.getted = true;
    }
    for (auto& [key, bean] : beans.spicesBean) {
        bean.num = 6;
        bean.getted = true;
    }
    beans.spicesShopBeans.clear();
    for (int slot = 0; slot < 6; ++slot)
        beans.spicesShopBeans.push_back({slot, data.GetAllSpices()[size_t(slot)].ID, 1, slot % 2 == 0});
    beans.resetTime = now.AddMinutes(30);
    beans.usedCount = 2;
    beans.timesNum = 3;
    beans.refreshTime = now.AddMinutes(3);
    // Saving comes last because a change made after it would not be in the saved data.
    beans.SaveBean();
}

}  // namespace testsupport
