#pragma once

#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Button;
}

namespace Vexel {

class Multilingual;

// Asks the player to watch an advert to lift an employee's advert lock; opened from the staff
// list with the employee's row. Hiring stays with the staff upgrade window.
class ADDialogPanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void OnConfirm();

    platform::Handle<Multilingual> Message;
    platform::Handle<platform::Button> Confirm;
    platform::Subscription confirmClick_;
};

}  // namespace Vexel
