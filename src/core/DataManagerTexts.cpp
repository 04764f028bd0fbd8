#include "core/DataManager.h"
#include "core/TextFormat.h"
#include "core/TextList.h"

namespace Vexel {
namespace {

// The cell of a platform language number; languages without a column read simplified Chinese.
const std::string& Cell(const Language& row, int language) {
    switch (language) {
        case 41:
            return row.ChineseTraditional;
        case 10:
            return row.English;
        case 14:
            return row.French;
        case 15:
            return row.German;
        case 34:
            return row.Spanish;
        case 37:
            return row.Turkish;
        case 28:
            return row.Portuguese;
        case 30:
            return row.Russian;
        default:
            return row.ChineseSimplified;
    }
}

}  // namespace

std::string DataManager::GetLanguageTxt(const std::string& key) const {
    return GetLanguageTxt(key, Need(services_.interfaceLanguage, "interface language")());
}

std::string DataManager::GetLanguageTxt(const std::string& key, int language) const {
    auto found = languageIndex_.find(key);
    if (found == languageIndex_.end()) return key;
    const Language& row = languages_[found->second];
    // An untranslated cell would show a blank; the simplified Chinese text, or at least the key, is
    // better than nothing.
    const std::string& text = Cell(row, language);
    if (!text.empty()) return text;
    return row.ChineseSimplified.empty() ? key : row.ChineseSimplified;
}

std::string DataManager::GetCustomerSkillDesc(size_t index) const {
    const Customer& row = customers_.at(index);
    std::vector<std::string> values;
    for (std::string_view part : TextList::Split(row.SkillVal)) values.emplace_back(part);
    return TextFormat::Format(GetLanguageTxt(row.SkillDesc), values);
}

int DataManager::GetBulletBubbleOdds(int group) const {
    if (group == -1) return -1;
    for (const BulletBubble& row : bulletBubbleList_)
        if (row.TargetGroup == group) return row.Odds == -1 ? group : row.Odds;
    return group;
}

}  // namespace Vexel
