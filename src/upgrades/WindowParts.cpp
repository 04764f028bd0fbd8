/*
 * Puts texts, prices, pictures and badges on the child widgets of the upgrade windows. ShowPrice
 * goes through ShowInfo and that through ShowText, so the choice between a key and a finished text
 * is made in one place. The helpers hold no state; they ask the shared managers on each call and
 * return nothing usable, or do nothing, when a manager or picture is missing.
 */
#include "upgrades/WindowParts.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/Res.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/config/TextNumber.h"
#include "platform/ui/Text.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "upgrades/UpgradeTexts.h"

namespace Vexel {

void WindowParts::ShowText(Multilingual& widget, const std::string& text) {
    // A lookup that gives back the same text marks it as a finished text and not a key.
    if (DataManager::Instance().GetLanguageTxt(text) != text) {
        widget.SetKey(text);
        return;
    }
    // The widget may still hold the key of an earlier call, so that is replaced before the
    // finished text goes in.
    widget.SetKey("");
    widget.Language(text);
}

void WindowParts::ShowInfo(ImageText& line, const std::string& text, std::shared_ptr<const platform::Sprite> icon) {
    line.SetInfo(text, std::move(icon), true);
    // SetInfo has already placed the text as given; this second pass resolves it if it is a key.
    if (line.Text) ShowText(*line.Text, text);
}

void WindowParts::SetTextColour(Multilingual& text, platform::Color colour) {
    if (auto* graphic = text.gameObject().GetComponent<platform::Text>()) graphic->SetColor(colour);
}

void WindowParts::ShowPrice(ImageText& label, const PriceTag& price) {
    if (price.gold > 0) {
        const std::string silver = price.silver > 0 ? " + " + Utils::BigNumberToString(price.silver) : std::string();
        // With both currencies set, the gold amount leads, the silver follows after " + ", and the
        // only icon is gold.
        ShowInfo(label, Utils::BigNumberToString(price.gold) + silver, UpgradeTexts::CurrencySprite("Gold"));
    } else if (price.silver > 0) {
        ShowInfo(label, Utils::BigNumberToString(price.silver), UpgradeTexts::CurrencySprite("Silver"));
    } else {
        ShowInfo(label, "", nullptr);
    }
}

std::shared_ptr<const platform::Sprite> WindowParts::CurrencySprite(int32_t type) {
    switch (type) {
        case 0: return UpgradeTexts::CurrencySprite("Silver");
        case 1: return UpgradeTexts::CurrencySprite("Gold");
        case 2: return UpgradeTexts::CurrencySprite("Prestige");
        default: return nullptr;
    }
}

platform::Color WindowParts::ClaimMet() { return Utils::HexToColor("#7C5246"); }

std::shared_ptr<const platform::Sprite> WindowParts::HairPicture(int32_t group, bool researched) {
    const Res* res = Res::Instance();
    // Group 300 gives index 3. Index 0 is the shared picture shown before research.
    const int32_t index = researched ? group / 100 : 0;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (!res || index < 0 || static_cast<size_t>(index) >= res->Hairs.size()) return nullptr;
    return res->Hairs[static_cast<size_t>(index)];
}

std::optional<int32_t> WindowParts::ChangedGroup(const std::string& value) {
    try {
        // Without a comma, find returns npos and the whole text is read, so "12,3" and "12" both
        // give 12.
        return TextNumber::ParseInt32(std::string_view(value).substr(0, value.find(',')));
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

std::shared_ptr<const platform::Sprite> WindowParts::CustomerPicture(const std::string& name) {
    const Res* res = Res::Instance();
    return res ? res->GetSpriteByName(name, Res::RESTYPE::Custom) : nullptr;
}

void WindowParts::RegisterBadge(const platform::Handle<RedDotNode>& badge, int32_t group) {
    if (!badge) return;
    // Set before registering, so the badge system meets the badge with its group already in place.
    badge->Group = group;
    if (RedDotSystem* badges = RedDotSystem::Instance()) badges->AddRedDot(*badge);
}

bool WindowParts::AdvertReady() {
    const SDK* sdk = SDK::Instance();
    return sdk && sdk->IsRewardAdLoaded();
}

}  // namespace Vexel
