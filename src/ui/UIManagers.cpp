/*
 * Keeps the list of registered windows and finds, opens and closes them by name. Which window is
 * in front follows from the show order each one draws from NextShowOrder, while the window stack
 * separately holds those to return to. Update runs each frame's upkeep: first the back key, then a
 * shield left up with no window under it. Listeners learn through IsShowWindowHandel when windows
 * appear and when the last one has gone. Windows are held by handles, so each use checks that the
 * window still exists.
 */
#include "ui/UIManagers.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/GuideManager.h"
#include "ui/SlideInPanels.h"
#include "ui/Windows.h"

namespace Vexel {
namespace {
constexpr const char* ExitWindow = "ExitGamePanel";
}

UIManagers::UIManagers() { instance_ = this; }

UIManagers::~UIManagers() {
    // An older manager destroyed after a newer one was made must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

Windows* UIManagers::ShowWindow(const std::string& _calling, const std::string& _called, std::any _obj) {
    Windows* called = GetWindow(_called);
    if (!called) {
        // An opener naming no window must not break the tap or routine that asked.
        platform::Log::Error("no window is registered as '" + _called + "'");
        return nullptr;
    }
    return called->ShowWindow(_calling, _called, std::move(_obj), true);
}

// A name whose window is still alive is refused and the first registration stays; the caller
// learns it from the false.
bool UIManagers::AddWindow(const std::string& _name, Windows& _windows) {
    if (GetWindow(_name)) {
        platform::Log::Error("a window is registered as '" + _name + "' already");
        return false;
    }
    UIList.push_back({_name, platform::Handle<Windows>(_windows)});
    return true;
}

Windows* UIManagers::GetWindow(std::string_view _name) const {
    for (const Entry& entry : UIList) {
        if (entry.name == _name) return entry.window.Get();
    }
    return nullptr;
}

// The highest show order is the front: of shown windows with orders 3 and 7, the second is
// returned, or the first when the second is passed as `besides`.
Windows* UIManagers::GetShowedWindow(const Windows* besides) const {
    Windows* front = nullptr;
    for (const Entry& entry : UIList) {
        Windows* window = entry.window.Get();
        if (window && window != besides && window->IsShow && (!front || window->ShowOrder() > front->ShowOrder())) front = window;
    }
    return front;
}

// A window is on the stack at most once; pushing it again leaves its old place and returns false.
bool UIManagers::PushWindow(Windows& _window) {
    for (const auto& stacked : WindowStack) {
        if (stacked.Get() == &_window) return false;
    }
    WindowStack.emplace_back(_window);
    return true;
}

// Null means either an empty stack or a top window that has since been destroyed; the entry is
// removed in both cases.
Windows* UIManagers::PopWindow() {
    if (WindowStack.empty()) return nullptr;
    Windows* top = WindowStack.back().Get();
    WindowStack.pop_back();
    return top;
}

void UIManagers::HideAllWindow() {
    WindowStack.clear();
    // Every shown window closes, not only the first: two can be shown at once (an opener that
    // passes no calling window, the exit window over windows the back key skips).
    while (Windows* front = GetShowedWindow()) {
        const std::string name = front->gameObject().name();
        front->HideWindow(name);
        // A window that stays shown after HideWindow would be found as the front again and again,
        // so the loop ends here.
        if (front->IsShow) break;
    }
}

// Every show is passed on, but a hide only when no window is left: with two open, closing the
// first raises nothing and closing the second raises false. The closing window's IsShow must
// therefore be false before this call.
void UIManagers::OnIsShowWindow(bool _isShow, const std::string& _name) {
    if (!_isShow && AnyShown()) return;
    IsShowWindowHandel.Raise(_isShow, _name);
}

bool UIManagers::AnyShown() const {
    return std::ranges::any_of(UIList, [](const Entry& entry) { return entry.window && entry.window->IsShow; });
}

uint64_t UIManagers::NextShowOrder(const std::string& name) {
    shownHistory_.push_back(name);
    return ++showCount_;
}

void UIManagers::Update() {
    if (UIList.empty()) return;
    // While a guide runs, neither the back key nor the shield check is handled.
    if (GuideManager* guide = GuideManager::Instance(); guide && (guide->RunGuide() || guide->RunWeakGuide())) return;
    BackKey();
    ClearStrayShield();
}

void UIManagers::BackKey() {
    platform::Engine& engine = platform::Engine::Current();
    auto* input = engine.Module<platform::Input>();
    if (!input || !input->GetKeyDown(platform::Key::Escape)) return;
    // A key typed into a text field is no back key.
    if (auto* events = engine.Module<platform::UiEventSystem>(); events && events->HasKeyboardFocus()) return;
    std::vector<Windows*> shown;
    for (const Entry& entry : UIList) {
        if (Windows* window = entry.window.Get(); window && window->IsShow && !window->CloseSign()) {
            shown.push_back(window);
        }
    }
    if (!shown.empty()) {
        Windows* front = *std::ranges::max_element(shown, {}, &Windows::ShowOrder);
        front->HideWindow(front->gameObject().name());
        return;
    }
    // With no closable window shown, the back key asks about leaving the game. The calling name is
    // empty because no window opened it.
    if (Windows* exit = GetWindow(ExitWindow)) exit->ShowWindow("", ExitWindow, {}, true);
}

void UIManagers::ClearStrayShield() {
    // The shield is down nearly every frame: look at it before walking the windows.
    platform::Image* shield = ShieldImage.Get();
    if (!shield || !shield->gameObject().activeSelf()) return;
    for (const Entry& entry : UIList) {
        // One active window object is enough to justify the shield, whatever its IsShow says.
        if (Windows* window = entry.window.Get(); window && window->gameObject().activeSelf()) return;
    }
    shield->gameObject().SetActive(false);
    // Raised directly, since OnIsShowWindow would swallow the event while a stale IsShow is still
    // set. The flags and the stack are reset afterwards to match the empty screen.
    IsShowWindowHandel.Raise(false, "");
    for (const Entry& entry : UIList) {
        if (Windows* window = entry.window.Get()) window->IsShow = false;
    }
    WindowStack.clear();
}

void UIManagers::ShowMiniBig(std::function<void(const BagItemContext&)> _action) {
    SlideInPanels::Get().ShowMiniBig(std::move(_action));
}

void UIManagers::ShowPostManPanel() { SlideInPanels::Get().ShowPostManBag(); }

void UIManagers::ShowAuctionBagPanel() { SlideInPanels::Get().ShowAuctionBagPanel(); }

std::vector<std::string> UIManagers::OpenWindowNames() const {
    std::vector<Windows*> shown;
    for (const Entry& entry : UIList) {
        if (Windows* window = entry.window.Get(); window && window->IsShow) shown.push_back(window);
    }
    // Front window first, so the highest show order leads the list. The names are those of the
    // game objects, not the registered ones.
    std::ranges::sort(shown, std::ranges::greater{}, &Windows::ShowOrder);
    std::vector<std::string> names;
    for (Windows* window : shown) names.push_back(window->gameObject().name());
    return names;
}

std::vector<Windows*> UIManagers::RegisteredWindows() const {
    std::vector<Windows*> windows;
    for (const Entry& entry : UIList) {
        if (Windows* window = entry.window.Get()) windows.push_back(window);
    }
    return windows;
}

}  // namespace Vexel
