#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class Image;
}

namespace Vexel {

class Windows;
struct BagItemContext;

// The one window manager: every window of the salon scene by name (in the order the main canvas
// registered them), the back-stack of windows a child window replaced, the shared shield, the
// show/hide event and the per-frame back key. Built once at start-up; lives for the whole run.
class UIManagers {
public:
    using IsShowWindow = platform::Event<bool, const std::string&>;

    UIManagers();
    ~UIManagers();
    UIManagers(const UIManagers&) = delete;
    UIManagers& operator=(const UIManagers&) = delete;

    static UIManagers* Instance() { return instance_; }

    // (true, name) when a window shows; (false, name) when the last shown window hides.
    IsShowWindow IsShowWindowHandel;
    platform::Handle<platform::Image> ShieldImage;

    // Opens `_called` over `_calling` (which is hidden and stacked when it shows). None when the
    // window was already shown, or when no window has that name (logged).
    Windows* ShowWindow(const std::string& _calling, const std::string& _called, std::any _obj = {});
    // A taken name is a fault of the scene: logged, and the second window stays unregistered.
    bool AddWindow(const std::string& _name, Windows& _windows);
    Windows* GetWindow(std::string_view _name) const;
    // The front-most shown window (the one shown last), or none; `besides` does not count.
    Windows* GetShowedWindow(const Windows* besides = nullptr) const;
    bool PushWindow(Windows& _window);
    int32_t StackCount() const { return int32_t(WindowStack.size()); }
    Windows* PopWindow();
    // Empties the back-stack and hides every shown window, front first.
    void HideAllWindow();
    void OnIsShowWindow(bool _isShow, const std::string& _name);
    // The back key and the stray-shield clean-up, once per frame.
    void Update();

    // The slide-in panels of the main canvas (SlideInPanels).
    void ShowMiniBig(std::function<void(const BagItemContext&)> _action);
    void ShowPostManPanel();
    void ShowAuctionBagPanel();

    // Shown windows, front-most first.
    std::vector<std::string> OpenWindowNames() const;
    // Names of the windows in the order they were shown during this run.
    const std::vector<std::string>& ShownHistory() const { return shownHistory_; }
    // Registered windows in registration order.
    std::vector<Windows*> RegisteredWindows() const;

    // Called by a window as it shows: it becomes the front-most one.
    uint64_t NextShowOrder(const std::string& name);

private:
    struct Entry {
        std::string name;
        platform::Handle<Windows> window;
    };

    void BackKey();
    void ClearStrayShield();
    bool AnyShown() const;

    static inline UIManagers* instance_ = nullptr;

    std::vector<Entry> UIList;
    std::vector<platform::Handle<Windows>> WindowStack;
    std::vector<std::string> shownHistory_;
    uint64_t showCount_ = 0;
};

}  // namespace Vexel
