/*
 * Builds the message for a locked icon and shows it. ForHair and ForAdorn look up the required row
 * and give its name to Need, which returns no text if the row is missing; Show ignores an empty
 * result, so callers can pass it on unchecked.
 */
#include "ui/LockDialog.h"

#include <string>

#include "core/DataManager.h"
#include "core/TextFormat.h"
#include "platform/Log.h"
#include "ui/UIManagers.h"

namespace Vexel {
namespace {

// A null nameKey means that the row was not found. The row's name is itself a language key, so it
// is resolved first and then fills the placeholder of the resolved message.
std::optional<DialogText> Need(const char* kind, int32_t group, const std::string* nameKey, const char* messageKey) {
    if (!nameKey) {
        platform::Log::Error(std::string("the lock waits for ") + kind + " " + std::to_string(group) + ", which has no row");
        return std::nullopt;
    }
    const DataManager& data = DataManager::Instance();
    return DialogText{data.GetLanguageTxt("key_need"),
                      TextFormat::Format(data.GetLanguageTxt(messageKey), {data.GetLanguageTxt(*nameKey)})};
}

}  // namespace

std::optional<DialogText> LockDialog::ForHair(int32_t group) {
    const Hair* row = DataManager::Instance().GetHair(group, 1);
    return Need("hairstyle", group, row ? &row->Name : nullptr, "key_ygjstj");
}

std::optional<DialogText> LockDialog::ForAdorn(int32_t group) {
    const Adorn* row = DataManager::Instance().GetAdorn(group, 0);
    return Need("decoration", group, row ? &row->Name : nullptr, "key_needadorn");
}

void LockDialog::Show(const std::optional<DialogText>& text) {
    UIManagers* windows = UIManagers::Instance();
    if (text && windows) windows->ShowWindow("", "DialogPanel", *text);
}

}  // namespace Vexel
