#include "upgrades/WindowParts.h"

#include "core/SDK.h"
#include "core/Utils.h"
#include "ui/ImageText.h"
#include "upgrades/UpgradeTexts.h"

namespace Vexel {

void WindowParts::ShowPrice(ImageText& label, const PriceTag& price) {
    if (price.gold > 0) {
        const std::string silver = price.silver > 0 ? " + " + Utils::BigNumberToString(price.silver) : std::string();
        label.SetInfo(Utils::BigNumberToString(price.gold) + silver, UpgradeTexts::CurrencySprite("Gold"), true);
    } else if (price.silver > 0) {
        label.SetInfo(Utils::BigNumberToString(price.silver), UpgradeTexts::CurrencySprite("Silver"), true);
    } else {
        label.SetInfo("", nullptr, true);
    }
}

platform::Color WindowParts::ClaimMet() { return Utils::HexToColor("#7C5246"); }

bool WindowParts::AdvertReady() {
    const SDK* sdk = SDK::Instance();
    return sdk && sdk->IsRewardAdLoaded();
}

}  // namespace Vexel
