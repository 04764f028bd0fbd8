#pragma once
#include <string>

#include "platform/Handle.h"
#include "ui/Windows.h"

namespace Vexel {

class Multilingual;

// A title and a message for the generic dialog, each a text key or a text shown as it is; an
// empty one keeps what the window showed before.
struct DialogText {
    std::string title;
    std::string message;
};

// The generic message window. Its argument is a DialogText, or one text "title,message" split at
// its first comma (a text without a comma is the message alone). Confirm raises (Dialog, "1").
class DialogPanel : public Windows {
public:
    static DialogText Split(const std::string& text);

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void OnConfirm();

    platform::Handle<Multilingual> Title;
    platform::Handle<Multilingual> Message;
    platform::Subscription confirm_;
};

}  // namespace Vexel
