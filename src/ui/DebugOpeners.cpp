/*
 * Opens salon windows and slide-in panels straight from a debug command. Windows go through Need,
 * which refuses a missing one, and Open, which shows it with its argument. Slide-in panels are
 * requested from UIManagers, and SlideIn then words the message by whether they are installed; a
 * missing panel is thus reported in a completed command, not as a refusal.
 */
#include "ui/DebugOpeners.h"

#include <any>

#include "core/BagItemContext.h"
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/ParyResult.h"
#include "core/ProduceContext.h"
#include "core/links/HostessLink.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/DebugChecks.h"
#include "ui/SlideInPanels.h"
#include "ui/UIManagers.h"
#include "ui/WindowShell.h"
#include "ui/Windows.h"

namespace Vexel {
namespace {

constexpr int32_t ProductionLine = 2800;

Windows& Need(const std::string& name) {
    UIManagers* windows = UIManagers::Instance();
    Windows* window = windows ? windows->GetWindow(name) : nullptr;
    if (!window) throw DebugRefused("there is no window \"" + name + "\" in the salon yet");
    return *window;
}

std::string Open(const std::string& name, std::any argument) {
    // Need also establishes that UIManagers exists, which is why the pointer below is used without
    // a test.
    Windows& window = Need(name);
    UIManagers* windows = UIManagers::Instance();
    // May be null when no window is shown, so its name is read only if there is one.
    const Windows* shown = windows->GetShowedWindow();
    windows->ShowWindow(shown ? shown->gameObject().name() : "", name, std::move(argument));
    if (window.gameObject().GetComponent<WindowShell>()) return name + " opened (its contents are still to come)";
    return name + " opened";
}

std::string SlideIn(const std::string& panel) {
    return SlideInPanels::IsInstalled() ? panel + " slid in" : "there is no " + panel + " in the salon yet";
}

std::string PickerOpened(std::function<void(const BagItemContext&)> pick) {
    UIManagers::Instance()->ShowMiniBig(std::move(pick));
    return SlideIn("product picker");
}

}  // namespace

std::string DebugOpeners::Pary() {
    // Called before the level is changed, although Open checks again: a missing window must refuse
    // the command while the pool's decoration is still untouched.
    Need("ParyPanel");
    BeanManager& beans = *BeanManager::Instance();
    std::string message;
    if (beans.GetAdornLv(BeanManager::PARYGROUP) == 0) {
        beans.SetAdornLv(BeanManager::PARYGROUP, 1);
        message = "wishing pool built; ";
    }
    ParyResult result{[](const Product& wished) {
        platform::Log::Info(std::to_string(wished.Level) + " " + std::to_string(wished.Group));
    }};
    return message + Open("ParyPanel", result);
}

std::string DebugOpeners::TherapeuticCentre() { return Open("NewFuncPanel", {}); }

std::string DebugOpeners::MiniBig() {
    return PickerOpened([](const BagItemContext& picked) {
        platform::Log::Info(picked.product.Name + ":" + std::to_string(picked.product.Group) + " -- " +
                            std::to_string(picked.product.Level));
        // The callback is tested first because a picked item may come without one.
        if (picked.Used) picked.Used(true);
    });
}

std::string DebugOpeners::Produce() {
    BeanManager& beans = *BeanManager::Instance();
    // MinValue marks an idle line. Any other time means it is busy, and the picker opens with an
    // empty callback.
    if (beans.GetAdornProductTime(ProductionLine) != platform::DateTime::MinValue()) return PickerOpened({});
    const Adorn* row = DataManager::Instance().GetAdorn(ProductionLine, beans.GetAdornLv(ProductionLine));
    // The row is dereferenced for the window's context below, so a level without a row has to stop
    // here.
    if (!row) throw DebugRefused("production line " + std::to_string(ProductionLine) + " has no row at its level");
    return Open("ProducePanel", ProduceContext{*row, {}});
}

std::string DebugOpeners::PostMan() {
    UIManagers::Instance()->ShowPostManPanel();
    return SlideIn("postman's pocket");
}

std::string DebugOpeners::MailBox() {
    std::any offer = HostessLink::Get().OfferWithoutHostess();
    // Read before the offer is moved into Open, since a moved-from std::any no longer tells
    // whether it held one.
    const bool empty = !offer.has_value();
    const std::string opened = Open("MiniGameDialogPanel", std::move(offer));
    return empty ? opened + "; there are no special guests yet to make the hostess's offer" : opened;
}

}  // namespace Vexel
