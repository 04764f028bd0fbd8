#pragma once
#include <string>

#include "core/links/ToastLink.h"
#include "ui/Tips.h"

namespace Vexel {

// The toasts core asks for, shown as Tips.
class TipsToast : public ToastLink {
public:
    void ShowTips(const std::string& key) override { Tips::ShowTips(key); }
};

}  // namespace Vexel
