/*
 * Fills one cell of the promotion list by comparing its row's level with the player's current one.
 * LoadFields supplies the two sprite lists and OnCreate finds the widgets, so both must have run
 * before SetData can show a complete cell. SetData can be called again with the cell's own row to
 * follow a changed level.
 */
#include "upgrades/AdvertiseItem.h"

#include <string>

#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/PromotionLevel.h"
#include "upgrades/LocalText.h"
#include "upgrades/UpgradeTexts.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

// The sprite of a level in a list of one per level; none past its end.
std::shared_ptr<const platform::Sprite> LevelSprite(const std::vector<std::shared_ptr<const platform::Sprite>>& list,
                                                    int32_t level) {
    // Levels count from 1 and the list from 0: in a list of five, level 5 takes index 4, while
    // levels 0 and 6 give no sprite.
    return level >= 1 && size_t(level) <= list.size() ? list[size_t(level - 1)] : nullptr;
}

// The names of the customer groups of an id list, resolved and joined with ","; an id the
// table lacks is left out.
std::string CustomerNames(const std::string& ids) {
    std::vector<std::string> keys;
    for (std::string_view id : TextList::Split(ids)) {
        try {
            // std::stoi throws on text that is not a number, and the catch treats that like an
            // unknown id: for 3, x and 5, the names of 3 and 5 remain.
            keys.push_back(DataManager::Instance().GetCustomer(std::stoi(std::string(id))).Name);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("promotion list: ") + error.what());
        }
    }
    return LocalText::Join(keys, ",");
}

}  // namespace

void AdvertiseItem::LoadFields(platform::FieldReader& fields) {
    fields.ReadSprites("Icons", Icons);
    fields.ReadSprites("DesIcons", DesIcons);
}

void AdvertiseItem::OnCreate() {
    Name = Utils::Find<Multilingual>(&transform(), "Title");
    Describe = Utils::Find<Multilingual>(&transform(), "DescribeBg/Describe");
    UnlcokInf = Utils::Find<ImageText>(&transform(), "Unlockinf");
    Used = Utils::Find<platform::GameObject>(&transform(), "IconBg/KuangUse");
    Finished = Utils::Find<platform::GameObject>(&transform(), "IconBg/KuangFinish");
    Icon = Utils::Find<platform::Image>(&transform(), "IconBg/Icon");
    if (auto* information = Utils::Find<platform::GameObject>(&transform(), "Information")) {
        for (auto& child : information->children()) {
            // SetData addresses these lines by position, so the order of the children matters. A
            // child without a Multilingual takes no position and stays hidden.
            if (auto* line = child->GetComponent<Multilingual>()) Information.emplace_back(line);
            child->SetActive(false);
        }
    }
}

void AdvertiseItem::SetData(const Advertise& row) {
    // The cell keeps its own copy, which AdvertisePanel::UpdateUI passes back in to refresh it.
    advertise = row;
    if (Name) Name->SetKey(row.Name);
    if (Describe) Describe->SetKey(row.Describe);
    if (UnlcokInf) {
        // A number, not a text key: shown as it is.
        UnlcokInf->SetInfo("", UpgradeTexts::CurrencySprite("Prestige"), false);
        UnlcokInf->Text->Language(std::to_string(row.PrestigeClaim));
    }
    const int32_t current = PromotionLevel::Current();
    WindowParts::SetActive(Used, row.Level == current);
    WindowParts::SetActive(Finished, row.Level < current);
    // With current level 3, level 2 has the Finished frame and level 3 the Used frame, both with a
    // sprite from Icons; level 4 has no frame and uses DesIcons.
    if (Icon) Icon->sprite = LevelSprite(row.Level > current ? DesIcons : Icons, row.Level);
    // The code below indexes three lines, so a cell with fewer leaves them untouched.
    if (Information.size() < 3) return;
    WindowParts::SetActive(Information[0], true);
    WindowParts::SetActive(Information[1], true);
    Information[0]->SetKey(row.NpcRange);
    const std::vector<std::string> taps{std::to_string(row.ClickNum)};
    // An NPC value of "-1" means there are no customer names to list. The tap count then moves up
    // to the second line and the third is hidden; otherwise the names take the second line and the
    // taps the third.
    const bool attracts = row.NPC != "-1";
    WindowParts::SetActive(Information[2], attracts);
    if (!attracts) {
        Information[1]->SetFormattedKey("key_Advertise_click", taps);
        return;
    }
    Information[1]->Language(LocalText::Of("Can attract NPC: ") + CustomerNames(row.NPC));
    Information[2]->SetFormattedKey("key_Advertise_click", taps);
}

}  // namespace Vexel
