/*
 * Presents one advert boost and grants it once the advert has been watched. Opening runs UpdateUI,
 * which copies the row out of the window's argument, draws the silver amount for group 100 and
 * fills the texts. Confirm sends a request that carries its own copy of the row, and the
 * completion puts that copy back before granting the reward. The silver paid is the shared TipsNum
 * drawn by UpdateUI, not a new draw.
 */
#include "upgrades/ADPanel.h"

#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/GameManager.h"
#include "core/MainTaskType.h"
#include "core/NotifyBody.h"
#include "core/SDK.h"
#include "core/Saturating.h"
#include "core/TextList.h"
#include "core/Utils.h"
#include "core/config/TextNumber.h"
#include "core/links/TipRateLink.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "ui/CanvasM.h"
#include "ui/Multilingual.h"
#include "upgrades/BoostFlags.h"
#include "upgrades/PriceDifferenceAdvert.h"

namespace Vexel {
namespace {

constexpr int32_t Wealth = 100;

// The whole number of a comma-list part; 0 when it is not one.
int64_t PartValue(std::string_view part) {
    // A malformed part counts as 0 instead of throwing out of the window's opening; a 0 in either
    // list makes the whole wealth offer 0.
    try {
        return TextNumber::ParseInt64(part);
    } catch (const std::exception&) {
        return 0;
    }
}

// Groups whose first line is a plain text and whose second line tells the guest rate.
bool TellsGuestRate(int32_t group) { return group == 100 || group == 200 || group == 400; }

}  // namespace

// Levels start at 1 and list positions at 0. With five Percent entries, level 3 reads position 2,
// level 9 stays at position 4, and level 0 reads position 0. The percent entry multiplies
// directly, without a division by 100: rate 3, 200 tips per minute and entry 2 offer 1200.
int64_t ADPanel::WealthOffer(const Advertising& row, int32_t level, int64_t tipsPerMinute) {
    const std::vector<std::string_view> rates = TextList::Split(row.Rate);
    const std::vector<std::string_view> percents = TextList::Split(row.Percent);
    const int64_t rate = PartValue(CollectionExtensions::Random(rates));
    const size_t index = level < 1 ? 0 : std::min(size_t(level - 1), percents.size() - 1);
    return SaturatingMultiply(SaturatingMultiply(rate, tipsPerMinute), PartValue(percents[index]));
}

platform::Button* ADPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void ADPanel::Init() {
    Title = Utils::Find<Multilingual>(&transform(), "Title");
    InfoTxt = Utils::Find<Multilingual>(&transform(), "Info/InfoTxt");
    Info2 = Utils::Find<Multilingual>(&transform(), "Info2");
    Multiply = Utils::Find<Multilingual>(&transform(), "MessageBg_small/Multiply");
    Number = Utils::Find<Multilingual>(&transform(), "MessageBg_small/Image_1/MultilingualTxt/Number");
    Tips = Utils::Find<Multilingual>(&transform(), "Tips");
    Confirm = Utils::Find<platform::Button>(&transform(), "Confirm");
    Cancel = Utils::Find<platform::Button>(&transform(), "Cancel");
    BigMessageBg = Utils::Find<platform::GameObject>(&transform(), "MessageBg_big");
    SmallMessageBg = Utils::Find<platform::GameObject>(&transform(), "MessageBg_small");
    HideBackgrounds();
    if (Confirm) confirmClick_ = Confirm->onClick.Subscribe([this] { OnConfirmClick(); });
    if (Cancel) cancelClick_ = Cancel->onClick.Subscribe([this] { HideSelf(); });
}

// Clears what the last row switched on, so one boost's picture does not stay beside the next
// one's. It also runs when the pop-out has ended, not as it starts, so the contents stay visible
// while the window closes. A reopening completes that pop-out before UpdateUI, so this cannot wipe
// the new contents.
void ADPanel::HideBackgrounds() {
    for (platform::GameObject* background : {BigMessageBg.Get(), SmallMessageBg.Get()}) {
        if (!background) continue;
        background->SetActive(false);
        for (auto& child : background->children()) child->SetActive(false);
    }
}

void ADPanel::UpdateUI() {
    const auto* row = std::any_cast<Advertising>(&Object);
    // An argument of another type empties the stored row, and OnConfirmClick then does nothing.
    advertising = row ? std::optional(*row) : std::nullopt;
    if (!row) return;
    BeanManager& beans = *BeanManager::Instance();
    if (row->Group == Wealth) TipsNum = WealthOffer(*row, beans.GetAdvertisingLV(Wealth), TipRateLink::Get().GetTipEaringRate());
    if (Title) Title->SetKey(row->Name);
    // WorkTime is in seconds, and the division drops the rest: 150 shows as 2 minutes.
    const std::string minutes = std::to_string(row->WorkTime / 60);
    if (TellsGuestRate(row->Group)) {
        if (InfoTxt) InfoTxt->SetKey(row->Description1);
        // The text "-1" marks a row without a second line.
        const bool second = row->Description2 != "-1";
        if (Info2) {
            Info2->gameObject().SetActive(second);
            if (second) Info2->SetFormattedKey(row->Description2, {std::to_string(row->AddTime), minutes});
        }
    } else {
        if (InfoTxt) InfoTxt->SetFormattedKey(row->Description1, {row->Rate, minutes});
        if (Info2) Info2->gameObject().SetActive(false);
    }
    // Any other background name falls back to the small one.
    const bool big = row->Background == "MessageBg_big";
    if (BigMessageBg) BigMessageBg->SetActive(big);
    if (SmallMessageBg) SmallMessageBg->SetActive(!big);
    if (!big && Multiply) {
        Multiply->gameObject().SetActive(true);
        // The wealth rate is one random choice from a list, so it shows as "X?"; another group
        // with Rate "2" shows "X2".
        Multiply->Language(row->Group == Wealth ? "X?" : "X" + row->Rate);
    }
    if (!big && row->Group == Wealth && Number) Number->Language(std::to_string(TipsNum));
    // Adverts still to watch for the next level: with LvUpdate 5 and 2 already counted, the line
    // tells 3.
    if (Tips) Tips->SetFormattedKey(row->Description3, {std::to_string(row->LvUpdate - beans.GetAdvertisingClick(row->Group))});
    if (auto* picture = Utils::Find<platform::GameObject>(&transform(), row->Image)) picture->SetActive(true);
}

void ADPanel::OnConfirmClick() {
    // A second press while the window closes asks for no second advert.
    if (!IsShow || !advertising) return;
    const std::string placement = BoostFlags::Placement(advertising->Group);
    // A group without a placement has no advert to ask for, so the press ends here.
    if (placement.empty()) return;
    // The reward comes from the row on offer now, even if the window shows another one by then.
    PriceDifferenceAdvert::Request(placement, advertising->Name,
                                   [window = platform::Handle<ADPanel>(this), row = *advertising] {
                                       if (ADPanel* panel = window.Get()) {
                                           panel->advertising = row;
                                           panel->OnRewardVideoCompleted();
                                       }
                                   });
}

void ADPanel::OnRewardVideoCompleted() {
    if (!advertising) return;
    const Advertising row = *advertising;
    BeanManager& beans = *BeanManager::Instance();
    // Counted before the reward is given, for every group, so the next opening shows one advert
    // fewer to go.
    beans.AddAdvertisingClick(row.Group, 1);
    // The end and the flag are stored as they are set: the advert has been watched.
    if (row.WorkTime != -1) beans.SetShowTime(row.Group, engine().clock().Now().AddSeconds(row.WorkTime));
    if (row.Group == Wealth) {
        // The silver is credited before the canvas is looked up: the flying icon is only display,
        // and a missing canvas or counter costs the player nothing.
        beans.AddPlayerSilver(TipsNum);
        CanvasM* canvas = CanvasM::Instance();
        const auto counter = canvas ? canvas->CurrencyPosition(IconFlyControl::ResType::Silver) : std::nullopt;
        if (canvas && counter && Confirm)
            canvas->FlyIcon(IconFlyControl::ResType::Silver, Confirm->transform().position(), *counter, std::to_string(TipsNum), 10);
        // Only the reported amount is narrowed to 32 bits; the credited one keeps its 64.
        SDK::gt_get_coins("silver", row.Name, ClampToInt32(TipsNum));
    } else {
        BoostFlags::SwitchOn(beans, row.Group);
    }
    // Does nothing when the player has already closed the window, so no parent is taken off the
    // back-stack by mistake.
    HideSelf();
    beans.AddMainTaskProgress(1, int32_t(TaskType::F));
    if (GameManager* manager = GameManager::Instance()) {
        // The body lives only until the end of this block, so receivers have to read it during the
        // call.
        const NotifyBody body("LookAD", 1);
        manager->OnNotify(Notify::LookAD, &body);
    }
}

}  // namespace Vexel
