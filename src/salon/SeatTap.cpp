/*
 * Decides whether a tap on a seat counts and opens the decoration window for it. Both functions
 * take the decoration group id as text and parse it to a number, to compare it with the area
 * limits or to look up its row.
 */
#include "salon/SeatTap.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Log.h"
#include "core/Tools.h"
#include "core/SoundManager.h"
#include "core/links/WindowsLink.h"
#include "core/config/TextNumber.h"
#include "ui/GuideManager.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {

namespace {

constexpr int32_t FirstBackYardGroup = 2500;
constexpr int32_t FirstPerfumeCentreGroup = 3500;

}  // namespace

bool SeatTap::Accept(const std::string& groupId) {
    GuideManager* guide = GuideManager::Instance();
    if ((guide && guide->RunGuide()) || Tools::IsPointerOverUI() || ZoomInZoomOut::IsCameraMoved) return false;
    const int32_t group = TextNumber::ParseInt32(groupId);
    const BeanManager& beans = *BeanManager::Instance();
    // The limits stack: group 2600 needs only the first unlock, while group 3600 passes this test
    // and then needs the second one too.
    if (group >= FirstBackYardGroup && !beans.GetUnlockTherapeuticCentre()) {
        platform::Log::Info("请先解锁后院");
        return false;
    }
    if (group >= FirstPerfumeCentreGroup && !beans.GetUnlockPerfumeResearchCentre()) {
        platform::Log::Info("请先解锁香水研制中心");
        return false;
    }
    platform::Log::Info("Clicked service:" + groupId);
    if (groupId == "200" && guide) guide->HideFigner();
    return true;
}

void SeatTap::OpenAdornInfo(const std::string& groupId) {
    const int32_t group = TextNumber::ParseInt32(groupId);
    // The row depends on group and saved level together; without one, neither sound nor window
    // follows.
    const Adorn* row = DataManager::Instance().GetAdorn(group, BeanManager::Instance()->GetAdornLv(group));
    if (!row) {
        platform::Log::Error("no decoration row for group " + groupId + " at its saved level");
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("BtnClick");
    WindowsLink::Get().ShowWindow("AdornPanel", "AdornInfoPanel", row);
}

}  // namespace Vexel
