/*
 * Keeps the part of the saved game that sits on top of the base store: area unlocks, letters, the
 * postman, perfumes, spices and their shop, the advert count and a few shown-once flags.
 * Constructing the manager publishes it as the instance and runs the whole load, which ends by
 * saving. Each family has a loader and a writer that share a preference key, so the two must
 * change together. Loaders of table-backed records check them against DataManager's rows, so those
 * tables have to be filled before a manager is constructed.
 */
#include "core/BeanManager.h"

#include <algorithm>
#include <limits>

#include "core/DataManager.h"
#include "core/RecordJson.h"
#include "core/SaveRepair.h"
#include "core/SavedText.h"
#include "platform/Log.h"

namespace Vexel {

BeanManager::BeanManager(platform::PreferenceStore& store) : BeanBaseManager(store) {
    // Set before loading, so code reached from the load can already find the instance.
    instance_ = this;
    try {
        LoadBean();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the pointer has to
        // be cleared here or it would dangle.
        instance_ = nullptr;
        throw;
    }
}

BeanManager::~BeanManager() {
    // When a later manager has taken over the instance, destroying this one leaves that pointer
    // alone.
    if (instance_ == this) instance_ = nullptr;
}

void BeanManager::LoadBean() {
    // Goes first because the new-day steps below read Currency and AdornBeans, which are base
    // state.
    BeanBaseManager::LoadBean();
    LoadUnlockTherapeuticCentre();
    LoadUnlockPerfumeResearchCentre();
    LoadLetterBean();
    LoadPostManBean();
    LoadJunkGuide();
    LoadPerfumeBean();
    LoadSpicesBean();
    LoadSpicesShopBean();
    LoadGotoMarketBean();
    LoadAdUsedCount();
    CheckIn();
    if (Currency.PlayerNewDay) {
        // A missing record only logs a warning, so the rest of the load and the closing save still
        // run.
        if (AdornBeans.Contains(PARYGROUP)) ResetParyBean();
        else platform::Log::Warning("No wishing-pool record to reset for the new day");
        // Has to follow LoadAdUsedCount, which would otherwise put the stored count back over the
        // zero.
        usedCount = 0;
    }
    // The day of the latest login, when the clock stands before it, so that the count does not
    // start again when the clock comes back to that day.
    usedCountDay = std::max(Now().Date(), Currency.PlayerLoginTime.Date());
    LoadSettingRedDot();
    // Writes back what loading changed: dropped records, clamped counts, rows added from the
    // tables and the new-day reset.
    SaveBean();
}

void BeanManager::SaveBean() {
    // One transaction: a crash during the save leaves the previous save whole.
    platform::PreferenceTransaction transaction(Store());
    SaveUnlockTherapeuticCentre();
    SaveUnlockPerfumeResearchCentre();
    SaveLetterBean();
    SavePostManBean();
    SaveJunkGuide();
    SavePerfumeBean();
    SaveSpicesBean();
    SaveSpicesShopBean();
    SaveGotoMarketBean();
    SaveAdUsedCount();
    SaveSettingRedDot();
    BeanBaseManager::SaveBean();
    // Reached only when every writer returned; an exception in one of them skips the commit.
    transaction.Commit();
}

void BeanManager::SaveUnlockTherapeuticCentre() { Store().SetString("TherapeuticCentre", FlagText(UnlockTherapeuticCentre)); }

void BeanManager::LoadUnlockTherapeuticCentre() { UnlockTherapeuticCentre = reader().Flag("TherapeuticCentre", false); }

void BeanManager::SaveUnlockPerfumeResearchCentre() {
    Store().SetString("PerfumeResearchCentre", FlagText(UnlockPerfumeResearchCentre));
}

void BeanManager::LoadUnlockPerfumeResearchCentre() {
    UnlockPerfumeResearchCentre = reader().Flag("PerfumeResearchCentre", false);
}

void BeanManager::SaveLetterBean() { Store().SetString("Letter", RecordJson::WriteMap(letterBeans)); }

void BeanManager::LoadLetterBean() {
    const DataManager& data = DataManager::Instance();
    letterBeans = reader().Map<LetterBean>("Letter");
    // With an empty letter table every saved letter counts as unknown, and the save that closes
    // LoadBean would then make the loss permanent.
    SaveRepair::DropUnknown(letterBeans, reader(), "Letter", [&](int32_t id) {
        return std::ranges::any_of(data.GetAllLetter(), [id](const Letter& row) { return row.ID == id; });
    });
    // Adds only what is absent: with rows 1, 2 and 3 and saved letters 2 and 9, letter 9 is
    // dropped above, 2 keeps its flags, and 1 and 3 start with both flags false.
    for (const Letter& row : data.GetAllLetter()) letterBeans.TryAdd(std::to_string(row.ID), LetterBean{row.ID, false, false});
}

void BeanManager::SavePostManBean() {
    // Keeps the work time and the pocket in step, also when this writer is called outside
    // SaveBean.
    platform::PreferenceTransaction transaction(Store());
    Store().SetString("PostManWorkTime", postManWork.ToText());
    Store().SetString("PostManPocket", postManPocket);
    transaction.Commit();
}

void BeanManager::LoadPostManBean() {
    postManWork = reader().Date("PostManWorkTime", platform::DateTime::MinValue());
    // The fallback is the literal word "empty", not a zero-length string, so code testing the
    // pocket must compare with that word.
    postManPocket = reader().Text("PostManPocket", "empty");
}

void BeanManager::SaveJunkGuide() { Store().SetString("JunkFirstShow", FlagText(finishCreateJunk)); }

void BeanManager::LoadJunkGuide() { finishCreateJunk = reader().Flag("JunkFirstShow", false); }

namespace {

// Loads a map of counted items (perfumes, spices): records of ids that left the table are dropped,
// negative counts become 0, and every row of the table gets a record.
template <class Bean, class Row>
void LoadCountedItems(OrderedMap<Bean>& map, SaveReader& reader, const char* key, const std::vector<Row>& rows) {
    map = reader.Map<Bean>(key);
    SaveRepair::DropUnknown(map, reader, key, [&](int32_t id) {
        return std::ranges::any_of(rows, [id](const Row& row) { return row.ID == id; });
    });
    // Only the lower bound can act, since the upper one is the type's own maximum: a count of -3
    // becomes 0 and 5 stays 5.
    for (auto& [id, bean] : map)
        bean.num = SaveRepair::Clamp(reader, key, "count of " + id, bean.num, 0, std::numeric_limits<int32_t>::max());
    for (const Row& row : rows) map.TryAdd(std::to_string(row.ID), Bean{row.ID, 0, false});
}

}  // namespace

void BeanManager::SavePerfumeBean() { Store().SetString("Perfume", RecordJson::WriteMap(perfumeBean)); }

void BeanManager::LoadPerfumeBean() {
    LoadCountedItems(perfumeBean, reader(), "Perfume", DataManager::Instance().GetAllPerfumes());
}

void BeanManager::SaveSpicesBean() { Store().SetString("Spices", RecordJson::WriteMap(spicesBean)); }

void BeanManager::LoadSpicesBean() { LoadCountedItems(spicesBean, reader(), "Spices", DataManager::Instance().GetAllSpices()); }

void BeanManager::SaveSpicesShopBean() {
    platform::PreferenceTransaction transaction(Store());
    Store().SetString("SpicesShopTime", resetTime.ToText());
    Store().SetString("SpicesShop", RecordJson::WriteList(spicesShopBeans));
    transaction.Commit();
}

void BeanManager::LoadSpicesShopBean() {
    const DataManager& data = DataManager::Instance();
    resetTime = reader().Date("SpicesShopTime", platform::DateTime::MinValue());
    spicesShopBeans = reader().List<SpicesShopBean>("SpicesShop");
    // Offers are only filtered, never filled in from the table, so a save without offers leaves
    // the list empty.
    SaveRepair::DropUnknown(spicesShopBeans, reader(), "SpicesShop", [&](const SpicesShopBean& offer) {
        return std::ranges::any_of(data.GetAllSpices(), [&](const Spices& row) { return row.ID == offer.id; });
    });
}

void BeanManager::SaveGotoMarketBean() { Store().SetString("GotoMarket", FlagText(showedMarket)); }

void BeanManager::LoadGotoMarketBean() { showedMarket = reader().Flag("GotoMarket", false); }

// The key's spelling is part of existing saves; changing it would make their count read as 0.
void BeanManager::SaveAdUsedCount() { Store().SetInt("ADUSEDCOUND", usedCount); }

void BeanManager::LoadAdUsedCount() {
    usedCount = SaveRepair::Clamp(reader(), "ADUSEDCOUND", "adverts watched", reader().Int("ADUSEDCOUND", 0), 0,
                                  std::numeric_limits<int32_t>::max());
}

void BeanManager::SaveSettingRedDot() { Store().SetString("SettingRedDotShow", FlagText(settingReddotShow)); }

void BeanManager::LoadSettingRedDot() { settingReddotShow = reader().Flag("SettingRedDotShow", false); }

}  // namespace Vexel
