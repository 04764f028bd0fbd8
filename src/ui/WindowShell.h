#pragma once
#include <string>

#include "ui/Windows.h"

namespace Vexel {

// A window whose contents are still to come: it registers, opens and closes like every window
// (its close button at the path "hideButton", the back key skipping it when "closeSign" is set)
// and shows what its template holds.
class WindowShell : public Windows {
public:
    void LoadFields(platform::FieldReader& fields) override;

protected:
    platform::Button* HideButton() override;
    void Init() override { SetCloseSign(skipsBackKey_); }

private:
    std::string hideButton_ = "Close";
    bool skipsBackKey_ = false;
};

}  // namespace Vexel
