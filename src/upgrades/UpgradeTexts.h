#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/Adorn.h"

namespace platform {
struct Sprite;
}

namespace Vexel {

// The texts the decoration windows build from a row, every key resolved before it is formatted.
class UpgradeTexts {
public:
    // "<name> Lv: <level>" in the list's two colours.
    static std::string NameAndLevel(const std::string& nameKey, int32_t level);
    // The thirteen effect lines of the level a row describes ("key_adornInfo_1" to "_13"), empty
    // where the row has no such effect. The first, the prestige gained, is what buying pays.
    static std::vector<std::string> EffectLines(const Adorn& next);
    // The totals in force at a decoration's current level, one line per code of its ShopType.
    static std::string ShopTypeLines(const Adorn& row);
    // The resolved name of a letter; empty (and logged) for an id the table lacks.
    static std::string LetterName(int32_t id);
    // The message part of a "title,message" dialog text key, resolved.
    static std::string DialogMessage(const std::string& key);
    // The resource sprite of a currency ("Silver", "Gold", "Prestige"); none when missing.
    static std::shared_ptr<const platform::Sprite> CurrencySprite(const std::string& key);
};

}  // namespace Vexel
