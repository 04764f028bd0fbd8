// The wishing pool, lucky-bag plays, area unlocks and one-off flags.
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"
#include "core/NotFoundKeyException.h"

namespace Vexel {
namespace {

// Gives the configuration row of the pool at one level, or throws, so callers can use the limits
// in it without a null check.
const Adorn& PoolRow(int32_t level) {
    const Adorn* row = DataManager::Instance().GetAdorn(BeanManager::PARYGROUP, level);
    if (row == nullptr)
        throw NotFoundKeyException("'" + std::to_string(BeanManager::PARYGROUP) + "' lv " + std::to_string(level) +
                                   " not find in Adorn.json");
    return *row;
}

}  // namespace

// Works out what is left from the stored used counts. With PrayAllNum 3 and UsedCount 1 the result
// is type 0 with 2 of 3 left. Once UsedCount reaches 3 it switches to type 1, the advert count:
// PrayADNum 5 and ParyAdCount 2 give 3 of 5.
std::optional<ParyContext> BeanManager::GetPrayContext() {
    const int32_t level = GetAdornLv(PARYGROUP);
    // A locked pool has no context; returning here also keeps level 0 away from PoolRow, which
    // throws when there is no row.
    if (level <= 0) return std::nullopt;
    const Adorn& row = PoolRow(level);
    const AdornBean::Adorn& pool = GetAdornBean(PARYGROUP);
    if (pool.UsedCount >= row.PrayAllNum) return ParyContext{1, row.PrayADNum - pool.ParyAdCount, row.PrayADNum};
    return ParyContext{0, row.PrayAllNum - pool.UsedCount, row.PrayAllNum};
}

// The inverse of GetPrayContext: the context holds what is left, the record what is used. A type 0
// context with Count 2 and PrayAllNum 3 stores UsedCount 1. Any other type than 0 or 1 changes
// neither count.
void BeanManager::SetParyContext(const ParyContext& context) {
    AdornBean::Adorn& pool = GetAdornBean(PARYGROUP);
    const Adorn& row = PoolRow(pool.AdornLevel());
    if (context.Type == 1) pool.ParyAdCount = row.PrayADNum - context.Count;
    else if (context.Type == 0) pool.UsedCount = row.PrayAllNum - context.Count;
    SaveAdornBean();
}

void BeanManager::SetFreeTime() {
    GetAdornBean(PARYGROUP).ParyFreeCd = true;
    SaveAdornBean();
}

bool BeanManager::GetFreeTime() { return GetAdornBean(PARYGROUP).ParyFreeCd; }

void BeanManager::SetParyTime() {
    // The next midnight, not 24 hours on: a call at 18:30 stores 00:00 of the following day.
    GetAdornBean(PARYGROUP).ParyTime = Now().Date().AddDays(1);
    // Stored at once: with the refresh time lost, a wish already made would come back today.
    SaveAdornBean();
}

platform::DateTime BeanManager::GetParyTime() { return GetAdornBean(PARYGROUP).ParyTime; }

// Clears the counts, the free flag and the refresh time together in one save; the pool's level is
// kept.
void BeanManager::ResetParyBean() {
    AdornBean::Adorn& pool = GetAdornBean(PARYGROUP);
    pool.ParyAdCount = 0;
    pool.UsedCount = 0;
    pool.ParyFreeCd = false;
    pool.ParyTime = platform::DateTime::MinValue();
    SaveAdornBean();
}

void BeanBaseManager::AddSachetTimesNum() {
    timesNum += 1;
    SaveSachetBean();
}

void BeanBaseManager::SubSachetTimesNum() {
    // Stops at 0, so the count cannot go negative.
    timesNum = std::max(0, timesNum - 1);
    SaveSachetBean();
}

void BeanManager::NotifyAreaUnlock(bool unlocked) {
    // The explicit std::string keeps the body from holding a bare character pointer; receivers
    // compare it with "True" or "False".
    GameEvents::Notification(Notify::TherapeuticCentre,
                             NotifyBody("UnlockTherapeuticCentre", std::string(unlocked ? "True" : "False")));
}

// The event goes out last, so a receiver that asks whether the area is unlocked gets the new
// value.
void BeanManager::SetUnlockTherapeuticCentre(bool unlocked) {
    UnlockTherapeuticCentre = unlocked;
    SaveUnlockTherapeuticCentre();
    NotifyAreaUnlock(unlocked);
}

void BeanManager::SetUnlockPerfumeResearchCentre(bool unlocked) {
    UnlockPerfumeResearchCentre = unlocked;
    SaveUnlockPerfumeResearchCentre();
    NotifyAreaUnlock(unlocked);
}

void BeanManager::SetFinishJunkGuide() {
    finishCreateJunk = true;
    SaveJunkGuide();
}

void BeanManager::SetGotoedMarket() {
    showedMarket = true;
    SaveGotoMarketBean();
}

void BeanManager::SetSettingRedDot(bool show) {
    settingReddotShow = show;
    SaveSettingRedDot();
}

}  // namespace Vexel
