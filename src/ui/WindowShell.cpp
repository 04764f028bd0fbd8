/*
 * Takes the close button's path and the back-key flag from template data, which must be loaded
 * before OnStart uses them.
 */
#include "ui/WindowShell.h"

#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/ui/Button.h"

namespace Vexel {

void WindowShell::LoadFields(platform::FieldReader& fields) {
    fields.Read("hideButton", hideButton_);
    fields.Read("closeSign", skipsBackKey_);
}

platform::Button* WindowShell::HideButton() { return Utils::Find<platform::Button>(&transform(), hideButton_); }

}  // namespace Vexel
