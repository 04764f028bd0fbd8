/*
 * Shows one customer group and pays out its first-visit reward. Init finds the widgets once; each
 * UpdateUI copies the row passed in Object to CurrCustomer and refills the widgets from that copy
 * and the store. The collect click works from the same copy, so it pays for the group on display.
 */
#include "upgrades/CustomInfoPanel.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/Multilingual.h"
#include "upgrades/FirstVisitReward.h"
#include "upgrades/LocalText.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

// The level-0 name of a group of a levelled table, resolved; empty for a group it lacks.
template <class Row>
std::string GroupName(const Row* row) {
    return row ? LocalText::Of(row->Name) : std::string();
}

// An empty value hides the holder, so a requirement that does not apply leaves no row behind; a
// later customer with a value brings it back.
void ShowLine(const platform::Handle<Multilingual>& text, const platform::Handle<platform::GameObject>& holder,
              const std::string& value) {
    if (text) WindowParts::ShowText(*text, value);
    WindowParts::SetActive(holder, !value.empty());
}

}  // namespace

platform::Button* CustomInfoPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void CustomInfoPanel::Init() {
    const platform::Transform* own = &transform();
    Name = Utils::Find<Multilingual>(own, "ItemName");
    Info = Utils::Find<Multilingual>(own, "DescribeBg/ItemDescribe");
    Desc = Utils::Find<Multilingual>(own, "Infotmation/Desc");
    LikeHair = Utils::Find<Multilingual>(own, "Infotmation/A/MultilingualTxt");
    NeedPrestige = Utils::Find<Multilingual>(own, "Infotmation/B/MultilingualTxt");
    NeedHair = Utils::Find<Multilingual>(own, "Infotmation/C/MultilingualTxt");
    NeedAdorn = Utils::Find<Multilingual>(own, "Infotmation/D/MultilingualTxt");
    RewardNum = Utils::Find<Multilingual>(own, "Image/MultilingualTxt");
    Need = Utils::Find<Multilingual>(own, "Infotmation/Need");
    RewardIcon = Utils::Find<platform::Image>(own, "Image/Image");
    GetRewardEnable = Utils::Find<platform::Button>(own, "GetReward/Enable");
    GetRewardDisable = Utils::Find<platform::Button>(own, "GetReward/Disable");
    // Parent of RewardNum and RewardIcon, so switching it hides or shows both.
    RewardGo = Utils::Find<platform::GameObject>(own, "Image");
    CustomerIcon = Utils::Find<platform::Image>(own, "ItemIcon/Icon");
    Store = Utils::Find<platform::Button>(own, "Sotre");
    LikeHairGo = Utils::Find<platform::GameObject>(own, "Infotmation/A");
    NeedPrestigeGo = Utils::Find<platform::GameObject>(own, "Infotmation/B");
    NeedHairGo = Utils::Find<platform::GameObject>(own, "Infotmation/C");
    NeedAdornGo = Utils::Find<platform::GameObject>(own, "Infotmation/D");
    if (GetRewardEnable) collectClick_ = GetRewardEnable->onClick.Subscribe([this] { OnGetRewardClick(); });
}

void CustomInfoPanel::UpdateUI() {
    // The cast matches the exact type: Object must hold a const Customer*, and a Customer* or a
    // Customer by value fails just like an empty Object.
    const auto* argument = std::any_cast<const Customer*>(&Object);
    if (argument == nullptr || *argument == nullptr) {
        platform::Log::Error("CustomInfoPanel opened without a customer row");
        return;
    }
    CurrCustomer = **argument;
    BeanManager& beans = *BeanManager::Instance();
    // Until the group has visited, name, description and picture are placeholders; skill,
    // requirements and reward amount are filled in regardless.
    const bool attended = beans.GetCustomerAttended(CurrCustomer.Group);
    if (Name) WindowParts::ShowText(*Name, attended ? CurrCustomer.Name : "key_wtf");
    if (Info) WindowParts::ShowText(*Info, attended ? CurrCustomer.Description : "key_wtf");
    if (Desc) {
        std::vector<std::string> values;
        for (std::string_view part : TextList::Split(CurrCustomer.SkillVal)) values.emplace_back(part);
        // A SkillVal of "-1" blanks the text; otherwise its parts are the arguments for SkillDesc,
        // in order.
        WindowParts::ShowText(*Desc, CurrCustomer.SkillVal == "-1" ? std::string() : LocalText::Format(CurrCustomer.SkillDesc, values));
    }
    ShowRequirements();
    if (RewardNum) WindowParts::ShowText(*RewardNum, std::to_string(CurrCustomer.reward));
    if (RewardIcon) RewardIcon->sprite = WindowParts::CurrencySprite(CurrCustomer.type);
    if (CustomerIcon) {
        CustomerIcon->sprite = WindowParts::CustomerPicture(attended ? CurrCustomer.Icon : "ui_keren_weijiesuo");
        CustomerIcon->SetNativeSize();
    }
    // Settling runs before the Collectable test, so the buttons reflect the state it leaves.
    FirstVisitReward::SettleUnpayable(CurrCustomer, beans);
    const bool collectable = FirstVisitReward::Collectable(CurrCustomer, beans);
    WindowParts::SetActive(GetRewardEnable, collectable);
    if (GetRewardEnable) GetRewardEnable->interactable = collectable;
    WindowParts::SetActive(RewardGo, collectable);
    WindowParts::SetActive(GetRewardDisable, false);
    WindowParts::SetActive(Store, false);
}

// A column of -1 means the condition does not apply, and its line goes empty. Zero is a real
// value: an UnlockPrestige of 0 shows "0".
void CustomInfoPanel::ShowRequirements() {
    const DataManager& data = DataManager::Instance();
    std::vector<std::string> liked;
    // std::invalid_argument and std::out_of_range, which the standard number parsers throw, are
    // both logic_error. Catching it here means a malformed list is logged and the other
    // requirements are still filled.
    try {
        if (CurrCustomer.HairChose != "-1")
            for (int group : TextList::Ints(CurrCustomer.HairChose)) liked.push_back(data.GetHair(group, 0) ? data.GetHair(group, 0)->Name : "");
    } catch (const std::logic_error&) {
        platform::Log::Error("Customer " + std::to_string(CurrCustomer.Group) + ": bad HairChose");
    }
    ShowLine(LikeHair, LikeHairGo, LocalText::Join(liked, ","));
    ShowLine(NeedPrestige, NeedPrestigeGo,
             CurrCustomer.UnlockPrestige == -1 ? std::string() : std::to_string(CurrCustomer.UnlockPrestige));
    ShowLine(NeedHair, NeedHairGo, CurrCustomer.UnlockHair == -1 ? std::string() : GroupName(data.GetHair(CurrCustomer.UnlockHair, 0)));
    std::string adorn;
    if (CurrCustomer.UnlockAdorn != "-1") {
        // Only the first part of UnlockAdorn is used, as the group, and its level-0 row gives the
        // name.
        const std::string_view group = TextList::Split(CurrCustomer.UnlockAdorn).front();
        adorn = GroupName(data.GetAdorn(std::atoi(std::string(group).c_str()), 0));
    }
    ShowLine(NeedAdorn, NeedAdornGo, adorn);
    std::string promotion;
    if (CurrCustomer.UnlockAdvertise != -1) {
        // Unlike the hair and adorn lookups, which give a pointer to test, this one reports a
        // missing key by throwing; the text then stays empty.
        try {
            promotion = LocalText::Format("key_xyxc", {LocalText::Of(data.GetAdvertise(CurrCustomer.UnlockAdvertise).Name)});
        } catch (const NotFoundKeyException& missing) {
            platform::Log::Error(missing.what());
        }
    }
    // Written even when empty, so the text of the customer shown before does not remain.
    if (Need) WindowParts::ShowText(*Need, promotion);
}

// Collect decides whether anything is paid. An empty result leaves the window open and skips the
// save; a payment flies the icon, saves and closes.
void CustomInfoPanel::OnGetRewardClick() {
    if (!IsShow) return;
    BeanManager& beans = *BeanManager::Instance();
    const platform::Vec3 from = GetRewardEnable ? GetRewardEnable->transform().position() : platform::Vec3{};
    const auto paid = FirstVisitReward::Collect(CurrCustomer, beans);
    if (!paid) return;
    // The cast requires CurrCustomer.type to use the same numbers as HudLink::Currency.
    HudLink::Get().FlyIcon(static_cast<HudLink::Currency>(CurrCustomer.type), from, std::to_string(*paid), 15);
    beans.SaveBean();
    HideSelf();
}

}  // namespace Vexel
