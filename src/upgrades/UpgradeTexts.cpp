/*
 * Builds display texts from decoration rows and language keys. The effect and shop type texts both
 * go through Effect and ProductLine, which fill numbers into the numbered "key_adornInfo_"
 * patterns, so the same line number means the same kind of effect in both. A table key that is not
 * found is logged and turned into an empty text or a null sprite, so a gap in the data costs one
 * line and not the window.
 */
#include "upgrades/UpgradeTexts.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "core/Utils.h"
#include "core/config/TextNumber.h"
#include "platform/Log.h"
#include "upgrades/LocalText.h"

namespace Vexel {
namespace {

std::string EffectKey(int line) { return "key_adornInfo_" + std::to_string(line); }

template <class Number>
std::string Effect(int line, Number value) {
    // The number becomes plain digits before it goes into the pattern; a percent sign is added by
    // the caller, outside the translated text.
    return LocalText::Format(EffectKey(line), {std::to_string(value)});
}

// The product a production line makes at a level: its level, name and the guests it serves.
std::string ProductLine(int32_t itemGroup, int32_t level) {
    try {
        const Product& product = DataManager::Instance().GetProduct(itemGroup, level);
        // The level shown comes from the product found, not from the argument.
        return LocalText::Format(EffectKey(9), {std::to_string(product.Level), LocalText::Of(product.Name),
                                                std::to_string(product.UseNum)});
    } catch (const NotFoundKeyException& missing) {
        platform::Log::Error(missing.what());
        return {};
    }
}

}  // namespace

std::string UpgradeTexts::NameAndLevel(const std::string& nameKey, int32_t level) {
    // Only the name goes through the language lookup. " Lv: " is fixed text in the name's colour,
    // and the number gets a colour of its own.
    return "<color=#679ACA>" + LocalText::Of(nameKey) + " Lv: </color><color=#F2877C>" + std::to_string(level) +
           "</color>";
}

std::vector<std::string> UpgradeTexts::EffectLines(const Adorn& next) {
    // Each effect has a fixed slot: index i holds key number i + 1, so the speed line with key 2
    // is at index 1. Unset effects leave their slot empty instead of closing the gap, and callers
    // may rely on the positions.
    std::vector<std::string> lines(13);
    if (next.PrestigeAllVal > 0) lines[0] = Effect(1, next.PrestigeAllVal);
    if (next.SpeedAddition > 0) lines[1] = Effect(2, next.SpeedAddition) + "%";
    if (next.TipAddition > 0) lines[2] = Effect(3, next.TipAddition);
    if (next.TipMax > 0) lines[3] = Effect(4, next.TipMax);
    if (next.OtherCost > 0) lines[4] = Effect(5, next.OtherCost);
    if (next.Output > 0) lines[5] = Effect(6, next.Output);
    if (next.PrayNum > 0) lines[6] = Effect(7, next.PrayNum);
    if (next.UseCount > 0) lines[7] = Effect(8, next.UseCount);
    // This slot can also stay empty when the row names an item group, because ProductLine returns
    // an empty text for a product that is not found.
    if (next.ItemGroup > 0) lines[8] = ProductLine(next.ItemGroup, next.Level);
    if (next.ComingTime > 0) lines[9] = Effect(10, next.ComingTime);
    if (next.CustomerNum > 0) lines[10] = Effect(11, next.CustomerNum);
    if (next.MiniGameMax > 0) lines[11] = Effect(12, next.MiniGameMax);
    if (next.AuctiontPer > 0) lines[12] = Effect(13, next.AuctiontPer);
    return lines;
}

std::string UpgradeTexts::ShopTypeLines(const Adorn& row) {
    std::string text;
    if (row.ShopType.empty()) return text;
    for (std::string_view part : TextList::Split(row.ShopType)) {
        int code = 0;
        try {
            code = TextNumber::ParseInt32(part);
        } catch (const std::logic_error&) {
            platform::Log::Error("Adorn " + std::to_string(row.Group) + ": ShopType code \"" + std::string(part) +
                                 "\" is no number");
            // A code that does not read drops its own line only; the codes after it are still
            // shown.
            continue;
        }
        switch (code) {
            case 1: text += Effect(2, row.SpeedAdditionAllVal) + "%\n"; break;
            case 2: text += Effect(3, row.TipAdditionAllVal) + "\n"; break;
            case 3: text += Effect(4, row.TipMaxAllVal) + "\n"; break;
            case 4: text += Effect(5, row.OtherCostAllVal) + "\n"; break;
            case 5: text += Effect(6, row.OutputAllVal) + "\n"; break;
            case 6: text += Effect(7, row.PrayAllNum) + "\n"; break;
            case 7: text += Effect(8, row.UseAllCount) + "\n"; break;
            case 8: {
                // An unbuilt line makes nothing yet: describe what its first level makes.
                const Adorn* made = &row;
                int32_t level = row.Level;
                if (row.ItemGroup == 0 && row.Level == 0) {
                    made = DataManager::Instance().GetAdorn(row.Group, 1);
                    level = 1;
                }
                // The level is passed apart from the row, since it is 1 when the first level
                // stands in for an unbuilt line. If that row is not found, no line is added.
                if (made) text += ProductLine(made->ItemGroup, level) + "\n";
                break;
            }
            case 9: text += Effect(10, row.ComingTime) + "\n"; break;
            case 10: text += Effect(11, row.CustomerNum) + "\n"; break;
            case 11: text += Effect(12, row.MiniGameMax) + "\n"; break;
            case 12: text += Effect(13, row.AuctiontPer) + "\n"; break;
            default: break;
        }
    }
    return text;
}

std::string UpgradeTexts::LetterName(int32_t id) {
    try {
        return LocalText::Of(DataManager::Instance().GetLetter(id).Name);
    } catch (const NotFoundKeyException& missing) {
        platform::Log::Error(missing.what());
        return {};
    }
}

std::string UpgradeTexts::DialogMessage(const std::string& key) {
    const std::string text = LocalText::Of(key);
    const size_t comma = text.find(',');
    // Resolves twice: the key gives a pair, and the part after its first comma is a key again.
    // "a_title,a_msg" has its comma at 7, so "a_msg" is looked up. Later commas stay in the
    // message, and a text without a comma is returned as it is.
    return comma == std::string::npos ? text : LocalText::Of(text.substr(comma + 1));
}

std::shared_ptr<const platform::Sprite> UpgradeTexts::CurrencySprite(const std::string& key) {
    try {
        return Utils::GetRes<platform::Sprite>(DataManager::Instance().GetResPath(key));
    } catch (const NotFoundKeyException& missing) {
        platform::Log::Error(missing.what());
        return nullptr;
    }
}

}  // namespace Vexel
