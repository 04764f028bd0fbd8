/*
 * Shows one hairstyle with its claims and price, and buys its next level. UpdateUI copies the row
 * handed to the window into Current, asks HairPurchase for a check, and lets ShowClaims choose the
 * claim line, captions and advert offer. A tap on the buy button and a finished advert both end in
 * BuyNow, which closes the window on success. Tutorial step 12 is tied in at two points:
 * WindowShowed points at the buy button, and a purchase by tap moves the guide to step 13.
 */
#include "upgrades/HairInfoPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/links/TutorialLink.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GuideManager.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "upgrades/HairPurchase.h"
#include "upgrades/LocalText.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "upgrades/UpgradeTexts.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

constexpr const char* AdvertLabel = "发型差价补足";

bool AtTutorialStep(int32_t step) {
    // True only while a guide is running, so a caller that got true may use GuideManager without a
    // null test.
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide() && guide->GuideStep() == step;
}

}  // namespace

platform::Button* HairInfoPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void HairInfoPanel::Init() {
    const platform::Transform* own = &transform();
    goButton = Utils::Find<platform::Button>(own, "Button/Enable");
    disableBtn = Utils::Find<platform::Button>(own, "Button/Disable");
    buttonGroup = Utils::Find<platform::GameObject>(own, "Button");
    unlockCostNum = Utils::Find<ImageText>(own, "Button/ImgTxt");
    buttonTxt = Utils::Find<Multilingual>(own, "Button/MultilingualTxt");
    buttonTxtFull = Utils::Find<Multilingual>(own, "Button/MultilingualTxtFull");
    Icon = Utils::Find<platform::Image>(own, "ItemIcon/Icon");
    Name = Utils::Find<Multilingual>(own, "ItemName");
    Desc = Utils::Find<Multilingual>(own, "DescribeBg/ItemDescribe");
    TimeInfo = Utils::Find<Multilingual>(own, "Infotmation/Time/TimeBg/TimeTxt");
    CostInfo = Utils::Find<Multilingual>(own, "Infotmation/Cost/CostBg/CostTxt");
    NextInfo = Utils::Find<Multilingual>(own, "Infotmation/Next/NextBg/NextTxt");
    FacaiInfo = Utils::Find<Multilingual>(own, "Infotmation/Facai/FacaiBg/FacaiTxt");
    Time = Utils::Find<platform::GameObject>(own, "Infotmation/Time");
    Cost = Utils::Find<platform::GameObject>(own, "Infotmation/Cost");
    Next = Utils::Find<platform::GameObject>(own, "Infotmation/Next");
    Facai = Utils::Find<platform::GameObject>(own, "Infotmation/Facai");
    adViewBtn = Utils::Find<platform::Button>(own, "AdViewBtn");
    chajiaNum = Utils::Find<Multilingual>(own, "Chajia/Num");
    chajia = Utils::Find<platform::GameObject>(own, "Chajia");
    if (goButton) buyClick_ = goButton->onClick.Subscribe([this] { OnBuyClick(); });
    if (adViewBtn) advertClick_ = adViewBtn->onClick.Subscribe([this] { OnPriceDifferenceClick(); });
}

void HairInfoPanel::UpdateUI() {
    // The cast matches the exact type, so the opener must pass a const Hair pointer; anything
    // else, or a null one, leaves the window unfilled.
    const auto* argument = std::any_cast<const Hair*>(&Object);
    if (argument == nullptr || *argument == nullptr) {
        platform::Log::Error("HairInfoPanel opened without a hairstyle row");
        return;
    }
    Current = **argument;
    const LevelStep<Hair> step = HairPurchase::Step(Current);
    // At the last level the current row stands in for the next one, so the output line below still
    // has a number, though its group is hidden.
    NextLv = step.next ? *step.next : Current;
    WindowParts::SetActive(Facai, !step.last);
    WindowParts::SetActive(Next, !step.last);
    // Level 0 means not researched yet: the description stays masked and the captions speak of
    // research.
    const bool researched = BeanManager::Instance()->GetHairLv(Current.Group) >= 1;
    if (Name) WindowParts::ShowText(*Name, Current.Name);
    if (Desc) WindowParts::ShowText(*Desc, researched ? Current.Description : "key_wtf");
    for (const auto& caption : {buttonTxt, buttonTxtFull})
        if (caption) WindowParts::ShowText(*caption, researched ? "key_facai" : "key_yanjiu");
    if (Icon) {
        Icon->sprite = WindowParts::HairPicture(Current.Group, researched);
        // Must follow the sprite assignment, because the native size is taken from the sprite.
        Icon->SetNativeSize();
    }
    if (TimeInfo) WindowParts::ShowText(*TimeInfo, LocalText::Format("key_jianfasj", {std::to_string(Current.UseTime)}));
    if (CostInfo) WindowParts::ShowText(*CostInfo, LocalText::Format("key_jffy", {std::to_string(Current.Output)}));
    if (NextInfo) WindowParts::ShowText(*NextInfo, std::to_string(NextLv.Output));
    // Both advert parts start hidden because ShowClaims only ever turns them on; a refresh would
    // otherwise keep an old offer.
    WindowParts::SetActive(adViewBtn, false);
    WindowParts::SetActive(chajia, false);

    const PurchaseCheck check = HairPurchase::Check(Current);
    ShowClaims(check);
    WindowParts::SetActive(goButton, check.canBuy);
    WindowParts::SetActive(disableBtn, !check.canBuy);
    // Hides the whole group at the last level, whatever was switched on inside it above.
    WindowParts::SetActive(buttonGroup, !step.last);
}

// Starts from the prestige line and replaces it when a letter or decoration claim matters more.
// Captions set by UpdateUI may be overwritten here, so it has to run after them.
void HairInfoPanel::ShowClaims(const PurchaseCheck& check) {
    std::string text = LocalText::Format("key_xyshengw", {std::to_string(Current.PrestigeClaim)});
    const auto letterText = [&] { return LocalText::Of("key_xuyaoxinjian") + UpgradeTexts::LetterName(Current.LetterClaim); };
    const Claim* adorn = check.terms.Find(Claim::Kind::Adorn);
    // Dereferences the decoration claim, so it may be called only when there is one. A decoration
    // without a row leaves its name empty but still shows the level.
    const auto adornText = [&] {
        const Adorn* row = DataManager::Instance().GetAdorn(static_cast<int32_t>(adorn->value), adorn->level);
        return LocalText::Format("key_xyjanzhu", {row ? LocalText::Of(row->Name) : std::string(), std::to_string(adorn->level)});
    };
    const PriceTag& price = check.terms.price;
    if (check.ClaimsMet()) {
        // With all claims met, the decoration is named ahead of the letter, the same precedence as
        // for unmet ones.
        if (adorn) {
            text = adornText();
        } else if (check.terms.Find(Claim::Kind::Letter)) {
            text = letterText();
        }
        if (FacaiInfo) WindowParts::SetTextColour(*FacaiInfo, WindowParts::ClaimMet());
        // A free or refused price shows no amount, and the caption without a price takes over.
        const bool priced = !price.Free() && !price.refused;
        WindowParts::SetActive(unlockCostNum, priced);
        WindowParts::SetActive(buttonTxt, priced);
        WindowParts::SetActive(buttonTxtFull, !priced);
        if (unlockCostNum) WindowParts::ShowPrice(*unlockCostNum, price);
        // The offer needs three things at once: the step cannot be bought, the check allows an
        // advert for the gap, and an advert is ready.
        if (!check.canBuy && check.priceDifferenceAdvert && WindowParts::AdvertReady()) {
            WindowParts::SetActive(adViewBtn, true);
            WindowParts::SetActive(chajia, true);
            if (chajiaNum) WindowParts::ShowText(*chajiaNum, std::to_string(check.shortfall));
        }
    } else {
        if (buttonTxtFull) WindowParts::ShowText(*buttonTxtFull, "key_wtf");
        WindowParts::SetActive(buttonTxtFull, true);
        WindowParts::SetActive(unlockCostNum, false);
        WindowParts::SetActive(buttonTxt, false);
        if (FacaiInfo) WindowParts::SetTextColour(*FacaiInfo, WindowParts::ClaimUnmet());
        // The line names the claim to work on next: a decoration before a letter before prestige.
        if (!check.Met(Claim::Kind::Letter)) text = letterText();
        // Runs after the letter test so that its text wins when both are unmet.
        if (!check.Met(Claim::Kind::Adorn)) text = adornText();
    }
    if (FacaiInfo) WindowParts::ShowText(*FacaiInfo, text);
}

void HairInfoPanel::OnBuyClick() {
    // A refused purchase leaves the tutorial where it is.
    if (!BuyNow()) return;
    if (AtTutorialStep(12)) {
        GuideManager::Instance()->SetGuideStep(13);
        SDK::gt_xinshou("chenggongfaxing");
    }
}

bool HairInfoPanel::BuyNow() {
    // Input on a closing window counts for nothing, and the purchase itself re-checks the level.
    if (!IsShow || !HairPurchase::Buy(Current)) return false;
    HideSelf();
    return true;
}

void HairInfoPanel::OnPriceDifferenceClick() {
    if (!IsShow) return;
    // The advert may finish after the window is gone, so the callback holds a handle and tests it.
    PriceDifferenceAdvert::Request("HairstylePriceDifference", AdvertLabel, [self = platform::Handle<HairInfoPanel>(this)] {
        if (self) self->AdComplete();
    });
}

void HairInfoPanel::AdComplete() {
    // Checked again because balance and claims may have changed while the advert ran.
    const PurchaseCheck check = HairPurchase::Check(Current);
    // The advert makes up silver only, so a price with gold in it or a refused one gets nothing.
    if (check.terms.price.gold != 0 || check.terms.price.refused) return;
    // Takes the full silver price, not the shortfall shown earlier, and must come before BuyNow,
    // which checks the balance again.
    PriceDifferenceAdvert::TopUp(*BeanManager::Instance(), check.terms.price.silver);
    BuyNow();
}

void HairInfoPanel::WindowShowed() {
    if (!AtTutorialStep(12)) return;
    SDK::gt_xinshou("faxingtanchuang");
    TutorialLink::Get().DoGuide(WindowParts::ObjectOf(goButton), "key_guid_12", 0, true, nullptr);
}

}  // namespace Vexel
