/*
 * Shows one decoration with its next level, and sells that level. UpdateUI copies the current and
 * next rows, then a single purchase check drives the claim line, the price and the buttons.
 * Confirm plays the press feedback and ends in Buy; the price-difference advert tops up silver and
 * then joins the same path. Tutorial steps 2 to 4 are advanced here, and their order relies on
 * UpdateUI running before WindowShowed and WindowHided running after the pop-out.
 */
#include "upgrades/AdornInfoPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/SDK.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "core/links/TutorialLink.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "salon/GameContext.h"
#include "salon/Service.h"
#include "salon/TouristsManager.h"
#include "ui/GuideManager.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/UIManagers.h"
#include "upgrades/AdornPurchase.h"
#include "upgrades/AreaGate.h"
#include "upgrades/IconPath.h"
#include "upgrades/LocalText.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "upgrades/UpgradeTexts.h"
#include "upgrades/WindowParts.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {
namespace {

constexpr const char* AdvertLabel = "装饰差价补足";

// True only when a guide exists, is running and stands at this step, which is why callers use the
// guide without another null test after a true result.
bool AtTutorialStep(int32_t step) {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide() && guide->GuideStep() == step;
}


}  // namespace

platform::Button* AdornInfoPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void AdornInfoPanel::Init() {
    const platform::Transform* own = &transform();
    NameLv = Utils::Find<Multilingual>(own, "ItemName");
    Describe = Utils::Find<Multilingual>(own, "DescribeBg/ItemDescribe");
    Icon = Utils::Find<platform::Image>(own, "ItemIcon/Icon");
    ConfirmDisable = Utils::Find<platform::Button>(own, "Button/Disable");
    ConfirmEnable = Utils::Find<platform::Button>(own, "Button/Enable");
    ConfirmTxt = Utils::Find<Multilingual>(own, "Button/Text");
    ConfirmInfo = Utils::Find<ImageText>(own, "Button/ImgTxt");
    UnlockTxt = Utils::Find<ImageText>(own, "Infotmation/Image/UnlockInfo");
    level = Utils::Find<Multilingual>(own, "ItemIcon/Level/LevelTxt");
    Unlock = Utils::Find<platform::GameObject>(own, "Infotmation/Unlock");
    UnlockInfo = Utils::Find<platform::GameObject>(own, "Infotmation/Image");
    // Slots keep the order of the panel's children, since effect line i goes to slot i. A child
    // without an ImageText still takes a slot, which ShowEffects skips.
    Addtion.clear();
    if (const platform::Transform* lines = own->Find("Infotmation/AdditionPanel")) {
        for (const auto& child : lines->gameObject().children())
            Addtion.emplace_back(child->GetComponent<ImageText>());
    }
    adViewBtn = Utils::Find<platform::Button>(own, "AdViewBtn");
    chajiaNum = Utils::Find<Multilingual>(own, "Chajia/Num");
    chajia = Utils::Find<platform::GameObject>(own, "Chajia");
    if (ConfirmEnable) confirmClick_ = ConfirmEnable->onClick.Subscribe([this] { OnConfirmClick(); });
    if (adViewBtn) advertClick_ = adViewBtn->onClick.Subscribe([this] { OnPriceDifferenceClick(); });
}

void AdornInfoPanel::UpdateUI() {
    const auto* argument = std::any_cast<const Adorn*>(&Object);
    // The argument can fail in two ways, by holding another type or a null row. Either way the
    // window still opens, with the earlier rows and texts left in place.
    if (argument == nullptr || *argument == nullptr) {
        platform::Log::Error("AdornInfoPanel opened without a decoration row");
        return;
    }
    CurrAdorn = **argument;
    const LevelStep<Adorn> step = AdornPurchase::Step(CurrAdorn);
    // At the highest level there is no next row, so the current one stands in and the texts
    // describe what is owned. Otherwise, with a current row of level 4 and a next row of level 5,
    // the badge reads LV4 while the name, effects and picture belong to level 5.
    NextAdorn = step.next ? *step.next : CurrAdorn;
    // An opening at step 2 is not reported here, because WindowShowed moves to step 3 only after
    // this has run.
    if (AtTutorialStep(3)) SDK::gt_xinshou("goumaiyihao");
    if (level) WindowParts::ShowText(*level, "LV" + std::to_string(CurrAdorn.Level));
    ShowEffects();
    if (ConfirmTxt)
        WindowParts::ShowText(*ConfirmTxt, BeanManager::Instance()->GetAdornLv(CurrAdorn.Group) < 1 ? "key_unlock" : "key_upgrade");
    if (NameLv) WindowParts::ShowText(*NameLv, UpgradeTexts::NameAndLevel(NextAdorn.Name, NextAdorn.Level));
    if (Describe) WindowParts::ShowText(*Describe, NextAdorn.Description);
    if (Icon) Icon->sprite = Utils::GetRes<platform::Sprite>(IconPath::Of(NextAdorn));
    // Both start hidden on each opening; otherwise the advert offer of the previous decoration
    // could remain. ShowEnableState may bring them back.
    WindowParts::SetActive(adViewBtn, false);
    WindowParts::SetActive(chajia, false);

    // One result feeds all three calls, so the claim line, price and buttons cannot disagree.
    const PurchaseCheck check = AdornPurchase::Check(CurrAdorn);
    ShowClaimLine(check);
    ShowPrice(check);
    ShowEnableState(check);
    // This has to come last, since the three calls above switch some of the same controls on.
    if (step.last) {
        // The highest level: its name, effects and picture, and nothing to buy.
        for (platform::GameObject* control : {WindowParts::ObjectOf(ConfirmEnable), WindowParts::ObjectOf(ConfirmDisable),
                                              WindowParts::ObjectOf(ConfirmTxt), WindowParts::ObjectOf(ConfirmInfo),
                                              Unlock.Get(), UnlockInfo.Get(), WindowParts::ObjectOf(adViewBtn), chajia.Get()})
            WindowParts::SetActive(control, false);
    }
}

void AdornInfoPanel::ShowEffects() {
    const std::vector<std::string> lines = UpgradeTexts::EffectLines(NextAdorn);
    const auto prestige = UpgradeTexts::CurrencySprite("Prestige");
    // With five slots and three lines, slots 3 and 4 get an empty text and are hidden. Only slot 0
    // carries the prestige sprite.
    for (size_t i = 0; i < Addtion.size(); ++i) {
        ImageText* line = Addtion[i].Get();
        if (!line) continue;
        const std::string text = i < lines.size() ? lines[i] : std::string();
        line->gameObject().SetActive(!text.empty());
        WindowParts::ShowInfo(*line, text, i == 0 ? prestige : nullptr);
    }
}

void AdornInfoPanel::ShowClaimLine(const PurchaseCheck& check) {
    if (!UnlockTxt) return;
    const DataManager& data = DataManager::Instance();
    const auto prestige = UpgradeTexts::CurrencySprite("Prestige");
    const auto hairText = [&] {
        // A hairstyle is looked up at level 1 for its name; without a row the line keeps just its
        // opening words.
        const Hair* hair = data.GetHair(CurrAdorn.HairClaim, 1);
        return LocalText::Of("key_xyjsfx") + (hair ? LocalText::Of(hair->Name) : std::string());
    };
    const auto letterText = [&] { return LocalText::Of("key_xuyaoxinjian") + UpgradeTexts::LetterName(CurrAdorn.LetterClaim); };
    std::string text = LocalText::Of("key_xuyaoshengwuang") + std::to_string(CurrAdorn.PrestigeClaim);
    std::shared_ptr<const platform::Sprite> icon = prestige;
    // Find tells whether the decoration has such a claim at all, while Met below tells whether it
    // is fulfilled.
    const bool hasHair = check.terms.Find(Claim::Kind::Hair) != nullptr;
    const bool hasLetter = check.terms.Find(Claim::Kind::Letter) != nullptr;
    const auto gate = AreaGate::LockedDialogKey(CurrAdorn.Group, *BeanManager::Instance());
    // A locked area counts as unmet even when every claim is fulfilled. When all is met, a letter
    // is named before a hairstyle, and prestige is the default.
    if (check.ClaimsMet() && !gate) {
        if (hasLetter) {
            text = letterText();
            icon = nullptr;
        } else if (hasHair) {
            text = hairText();
            icon = nullptr;
        }
        WindowParts::ShowInfo(*UnlockTxt, text, icon);
        UnlockTxt->SetColor(WindowParts::ClaimMet());
        return;
    }
    // The line names the claim to work on next: a hairstyle before a letter before prestige.
    if (!check.Met(Claim::Kind::Prestige))
        text = LocalText::Format("key_xyshengw", {std::to_string(CurrAdorn.PrestigeClaim)});
    // Each test overwrites the text of the one before, so the last unmet claim wins and the order
    // of the tests sets the priority. With prestige and hairstyle unmet but the letter met, the
    // line names the hairstyle.
    if (!check.Met(Claim::Kind::Letter)) {
        text = letterText();
        icon = nullptr;
    }
    if (!check.Met(Claim::Kind::Hair)) {
        text = hairText();
        icon = nullptr;
    }
    // Tested last so that a locked area replaces whatever claim was chosen above.
    if (gate) {
        text = UpgradeTexts::DialogMessage(*gate);
        icon = nullptr;
    }
    WindowParts::ShowInfo(*UnlockTxt, text, icon);
    UnlockTxt->SetColor(WindowParts::ClaimUnmet());
}

void AdornInfoPanel::ShowPrice(const PurchaseCheck& check) {
    // Switched on again here because the highest-level view hides it, and the same window object
    // is reused for the next decoration.
    WindowParts::SetActive(ConfirmTxt, true);
    if (!ConfirmInfo) return;
    const PriceTag& price = check.terms.price;
    // A free or refused price has no amount to show.
    ConfirmInfo->gameObject().SetActive(!price.Free() && !price.refused);
    WindowParts::ShowPrice(*ConfirmInfo, price);
}

void AdornInfoPanel::ShowEnableState(const PurchaseCheck& check) {
    // Exactly one of the two buttons is shown. The claim text lies inside UnlockInfo, so it is
    // visible only while the purchase is not possible; its met colour then means that something
    // other than the claims or the area stands in the way.
    WindowParts::SetActive(ConfirmEnable, check.canBuy);
    WindowParts::SetActive(ConfirmDisable, !check.canBuy);
    WindowParts::SetActive(Unlock, !check.canBuy);
    WindowParts::SetActive(UnlockInfo, !check.canBuy);
    if (check.canBuy || !check.priceDifferenceAdvert || !WindowParts::AdvertReady()) return;
    WindowParts::SetActive(adViewBtn, true);
    WindowParts::SetActive(chajia, true);
    if (chajiaNum) WindowParts::ShowText(*chajiaNum, std::to_string(check.shortfall));
}

void AdornInfoPanel::OnConfirmClick() {
    if (!IsShow || !ConfirmEnable) return;
    // The purchase waits for the press feedback, so the window is held by a handle and Buy tests
    // IsShow again.
    Utils::ButtonClick(ConfirmEnable->transform(), [self = platform::Handle<AdornInfoPanel>(this)] {
        if (self) self->Buy();
    });
}

void AdornInfoPanel::Buy() {
    // Input on a closing window counts for nothing, and the purchase itself re-checks the level.
    if (!IsShow) return;
    const std::optional<Purchase> bought = AdornPurchase::Buy(CurrAdorn);
    if (!bought) return;
    // Read before any window starts its pop-out, so the prestige icon flies from where the button
    // was pressed.
    const platform::Vec3 from = ConfirmEnable ? ConfirmEnable->transform().position() : platform::Vec3{};
    // Hiding everything first also empties the back-stack. If HideSelf came first, it would take a
    // parent window off the stack and show it again.
    if (UIManagers* windows = UIManagers::Instance()) windows->HideAllWindow();
    HideSelf();
    GuideManager* guide = GuideManager::Instance();
    GameContext* salon = GameContext::Ctx();
    // A seat is found by the decoration's group number written as text. Without a seat the camera
    // stays where it is, as it does while a weak guide runs.
    if (Service* seat = salon ? salon->GetService(std::to_string(CurrAdorn.Group)) : nullptr) {
        ZoomInZoomOut* camera = ZoomInZoomOut::Instance();
        if (camera && !(guide && guide->RunWeakGuide())) camera->FocuseTransform(&seat->transform(), nullptr);
    }
    HudLink::Get().FlyIcon(HudLink::Currency::Prestige, from, std::to_string(bought->prestige), 10);
    if (guide) guide->HideFigner();
    if (AtTutorialStep(3)) {
        // The step changes before the pop-out ends, so WindowHided finds step 4 and makes its
        // report.
        guide->SetGuideStep(4);
        if (TouristsManager* tourists = TouristsManager::Instance()) tourists->TutorialCreateGuest();
        SDK::gt_xinshou("yihaoup");
    }
    // This must follow HideAllWindow, which would otherwise close the new window with the rest.
    if (Tools::IsiOS() && CurrAdorn.Group == 500 && !BeanManager::Instance()->GetGotoedMarket()) {
        if (UIManagers* windows = UIManagers::Instance()) {
            const Windows* shown = windows->GetShowedWindow();
            windows->ShowWindow(shown ? shown->gameObject().name() : std::string(), "PraisePanel");
        }
    }
}

void AdornInfoPanel::OnPriceDifferenceClick() {
    if (!IsShow) return;
    PriceDifferenceAdvert::Request("DecorationPriceDifference", AdvertLabel, [self = platform::Handle<AdornInfoPanel>(this)] {
        if (self) self->AdComplete();
    });
}

void AdornInfoPanel::AdComplete() {
    // The top-up comes before the IsShow test in OnConfirmClick: closing the window during the
    // advert stops the purchase, not the top-up. The purchase then goes through the same checks as
    // an ordinary press.
    PriceDifferenceAdvert::TopUp(*BeanManager::Instance(), PriceTag::Silver(CurrAdorn.NormalUnlockCost).silver);
    OnConfirmClick();
}

void AdornInfoPanel::WindowShowed() {
    if (ConfirmEnable) ConfirmEnable->interactable = true;
    // Runs after the pop-in, when the button has reached its final place and size for the guide to
    // point at. Moving on to step 3 keeps a later opening from starting this hint again.
    if (!AtTutorialStep(2)) return;
    TutorialLink::Get().DoGuide(WindowParts::ObjectOf(ConfirmEnable), "key_guid_3", 1, true, nullptr);
    GuideManager::Instance()->SetGuideStep(3);
    SDK::gt_xinshou("yihao");
}

void AdornInfoPanel::WindowHided() {
    if (AtTutorialStep(4)) SDK::gt_xinshou("zhujiemian");
}

}  // namespace Vexel
