/*
 * Turns table keys into player-facing text, with Format and Join both resolving keys through Of.
 */
#include "upgrades/LocalText.h"

#include "core/DataManager.h"
#include "core/TextFormat.h"

namespace Vexel {

std::string LocalText::Of(std::string_view key) { return DataManager::Instance().GetLanguageTxt(std::string(key)); }

// Only the format key is looked up; arguments that are keys themselves must be resolved by the
// caller.
std::string LocalText::Format(std::string_view formatKey, const std::vector<std::string>& arguments) {
    return TextFormat::Format(Of(formatKey), arguments);
}

// No keys give an empty string.
std::string LocalText::Join(const std::vector<std::string>& keys, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) joined += separator;
        joined += Of(keys[i]);
    }
    return joined;
}

}  // namespace Vexel
