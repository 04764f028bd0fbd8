#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BeanBaseManager.h"
#include "core/LetterBean.h"
#include "core/ParyContext.h"
#include "core/PerfumeBean.h"
#include "core/SpicesBean.h"
#include "core/SpicesShopBean.h"
#include "core/config/Letter.h"

namespace Vexel {

// The player-state store: the base plus the two area unlocks, letters and the postman, the
// one-off flags, perfumes, spices and the spice shop, the wishing pool and the count of
// price-difference adverts watched today. Building it loads every saved value, applies the day
// rules and saves everything.
class BeanManager final : public BeanBaseManager {
public:
    static constexpr int32_t PARYGROUP = 2500;

    explicit BeanManager(platform::PreferenceStore& store);
    ~BeanManager() override;

    static BeanManager* Instance() { return instance_; }

    void LoadBean() override;
    void SaveBean() override;
    // Loads everything again from the store (after the tutorial wiped it).
    void ReLoadBean() { LoadBean(); }

    // Area unlocks.
    bool GetUnlockTherapeuticCentre() const { return UnlockTherapeuticCentre; }
    void SetUnlockTherapeuticCentre(bool unlocked);
    bool GetUnlockPerfumeResearchCentre() const { return UnlockPerfumeResearchCentre; }
    void SetUnlockPerfumeResearchCentre(bool unlocked);

    // Letters and the postman.
    LetterBean& GetAllLetterBean(int32_t id);
    std::vector<int32_t> GetHadLetterID() const;
    std::vector<int32_t> GetNotHadLetterID() const;
    bool GetHadLetter(int32_t id) const;
    void SetHadLetter(int32_t id);
    const Letter* RandomLetter(const std::string& pocket) const;
    platform::DateTime GetPostManWorkTime() const { return postManWork; }
    void SetPostManWorkTime(platform::DateTime time);
    const std::string& GetPostManPocket() const { return postManPocket; }
    void SetPostManPocket(const std::string& pocket);
    void ClearPostManPocket();

    // One-off flags.
    void SetFinishJunkGuide();
    bool GetFinishJunkGuide() const { return finishCreateJunk; }
    void SetGotoedMarket();
    bool GetGotoedMarket() const { return showedMarket; }
    void SetSettingRedDot(bool show);
    bool GetSettingRedDot() const { return settingReddotShow; }

    // Perfumes.
    OrderedMap<PerfumeBean>& GetAllPerfumeBean() { return perfumeBean; }
    PerfumeBean& GetPerfumeBean(int32_t id);
    bool GetPerfumeGetted(int32_t id);
    void SetPerfumeGetted(int32_t id);
    bool AddPerfumeNum(int32_t id, int32_t count);
    bool AddOnePerfume(int32_t id) { return AddPerfumeNum(id, 1); }
    bool SubOnePerfume(int32_t id) { return AddPerfumeNum(id, -1); }

    // Spices.
    OrderedMap<SpicesBean>& GetAllSpicesBean() { return spicesBean; }
    SpicesBean& GetSpicesBean(int32_t id);
    int32_t GetSpicesNum(int32_t id) { return GetSpicesBean(id).num; }
    bool GetSpiceHasGetted(int32_t id) { return GetSpicesBean(id).getted; }
    bool AddSpicesNum(int32_t id, int32_t count);
    bool AddOneSpices(int32_t id) { return AddSpicesNum(id, 1); }
    bool SubOneSpices(int32_t id) { return AddSpicesNum(id, -1); }
    // Marks known every perfume whose formula's spices have all been obtained.
    void CheckIn();

    // Spice shop.
    std::vector<SpicesShopBean>& GetSpicesShopList() { return spicesShopBeans; }
    platform::DateTime GetSpicesShopResetTime() const { return resetTime; }
    void SetSpicesShopResetTime();
    void ReSetSpicesShop();
    bool GetBuySpices(int32_t id) const;
    void SetBuySpices(int32_t slot);

    // Price-difference adverts watched today; a session that runs past midnight starts the new
    // day's count at 0 too, not only a load.
    int32_t GetAdUsedCount();
    void AddAdusedCount();
    void ReloadAdUsedCount() { usedCount = 0; }

    // Wishing pool (the decoration record of PARYGROUP).
    std::optional<ParyContext> GetPrayContext();
    void SetParyContext(const ParyContext& context);
    void SetFreeTime();
    bool GetFreeTime();
    void SetParyTime();
    platform::DateTime GetParyTime();
    void ResetParyBean();

    // Family writers and loaders of the keys this class adds.
    void SaveUnlockTherapeuticCentre();
    void LoadUnlockTherapeuticCentre();
    void SaveUnlockPerfumeResearchCentre();
    void LoadUnlockPerfumeResearchCentre();
    void SaveLetterBean();
    void LoadLetterBean();
    void SavePostManBean();
    void LoadPostManBean();
    void SaveJunkGuide();
    void LoadJunkGuide();
    void SavePerfumeBean();
    void LoadPerfumeBean();
    void SaveSpicesBean();
    void LoadSpicesBean();
    void SaveSpicesShopBean();
    void LoadSpicesShopBean();
    void SaveGotoMarketBean();
    void LoadGotoMarketBean();
    void SaveAdUsedCount();
    void LoadAdUsedCount();
    void SaveSettingRedDot();
    void LoadSettingRedDot();

    bool UnlockTherapeuticCentre = false;
    bool UnlockPerfumeResearchCentre = false;
    OrderedMap<LetterBean> letterBeans;
    platform::DateTime postManWork;
    std::string postManPocket = "empty";
    bool finishCreateJunk = false;
    OrderedMap<PerfumeBean> perfumeBean;
    OrderedMap<SpicesBean> spicesBean;
    platform::DateTime resetTime;  // next spice-shop reset
    std::vector<SpicesShopBean> spicesShopBeans;
    bool showedMarket = false;
    int32_t usedCount = 0;
    platform::DateTime usedCountDay;  // the day usedCount counts
    void StartAdCountOfToday();
    bool settingReddotShow = false;

protected:
    bool AreaUnlocked(int32_t area) const override {
        return (area == 0 && UnlockTherapeuticCentre) || (area == 1 && UnlockPerfumeResearchCentre);
    }

private:
    void NotifyAreaUnlock(bool unlocked);
    [[noreturn]] void ShopOfferMissing(int32_t id) const;

    static inline BeanManager* instance_ = nullptr;
};

}  // namespace Vexel
