/*
 * Turns the argument held in Object into a title and a message for a generic window. Init looks up
 * the two text components and wires the confirm button, UpdateUI hands the non-empty parts to
 * those components, and OnConfirm reports the choice before closing.
 */
#include "ui/DialogPanel.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "platform/ui/Button.h"
#include "ui/Multilingual.h"

namespace Vexel {

platform::Button* DialogPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void DialogPanel::Init() {
    Title = Utils::Find<Multilingual>(&transform(), "TitleBG/Title");
    Message = Utils::Find<Multilingual>(&transform(), "MessageBg/MessageTxt");
    if (auto* confirm = Utils::Find<platform::Button>(&transform(), "Confirm")) {
        confirm_ = confirm->onClick.Subscribe([this] { OnConfirm(); });
    }
}

DialogText DialogPanel::Split(const std::string& text) {
    // Only the first comma separates: messages and translations keep their own commas.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return {"", text};
    // "Hi,a,b" gives the title "Hi" and the message "a,b"; ",a" gives an empty title, so UpdateUI
    // leaves the title alone.
    return {text.substr(0, comma), text.substr(comma + 1)};
}

void DialogPanel::UpdateUI() {
    DialogText shown;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
    // unsupported argument changes neither text.
    if (const auto* record = std::any_cast<DialogText>(&Object)) {
        shown = *record;
    } else if (const auto* text = std::any_cast<std::string>(&Object)) {
        shown = Split(*text);
    } else if (const auto* literal = std::any_cast<const char*>(&Object); literal && *literal) {
        shown = Split(*literal);
    }
    if (Multilingual* title = Title.Get(); title && !shown.title.empty()) title->SetKey(shown.title);
    if (Multilingual* message = Message.Get(); message && !shown.message.empty()) message->SetKey(shown.message);
}

void DialogPanel::OnConfirm() {
    if (GameManager* game = GameManager::Instance()) game->OnDataModify(Bean::Dialog, "1");
    HideSelf();
}

}  // namespace Vexel
