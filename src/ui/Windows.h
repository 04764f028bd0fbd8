#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class UIManagers;

// Base of every modal window: a scene object under the main canvas, shown and hidden, never
// created by the game. It carries the whole window protocol: registration, the shared shield
// behind the window in front, the pop-in and pop-out, the back-stack, the argument a window is
// opened with and the close button. Each window supplies the nine operations below.
class Windows : public platform::Component {
public:
    static constexpr double PopSeconds = 0.15;
    static constexpr float ShieldAlpha = 0.2f;

    // The scrolling comments layer, brought to the front again whenever a shield has faded out.
    static inline platform::Handle<platform::GameObject> BulletBubble;

    using platform::Component::OnStart;
    // Registration with the shared shield, once, when the main canvas starts. A window without
    // shield or close button is logged ("ShieldImage is NUll", "HideButton is NUll") and left
    // unregistered; false then.
    bool OnStart(platform::Image* _img);

    // Opens `_called` (run on that window) over `_calling`; none when it was shown already.
    Windows* ShowWindow(const std::string& _calling, const std::string& _called, std::any _obj,
                        bool _isHideCalling);
    // Closes the window of that name; when it really was shown, the top of the back-stack comes back.
    void HideWindow(const std::string& _name);
    // The close button: the press feedback (with its click), then the close.
    void HideClick();

    // True from the start of the opening until the start of the closing.
    bool IsShow = false;
    // The back key never closes a window that sets it.
    bool CloseSign() const { return closeSign_; }
    // Which shown window is in front: the one shown last has the highest number.
    uint64_t ShowOrder() const { return showOrder_; }

    // The close button its template names, the player's way out; none when it has none.
    platform::Button* CloseButton() { return HideButton(); }

    // The argument of the latest open, kept after the window closes.
    const std::any& Argument() const { return Object; }

    void OnDestroy() override;

protected:
    virtual platform::Button* HideButton() = 0;
    virtual void Init() {}
    virtual void WindowsDestroy() {}
    virtual void ShieldClick() {}
    virtual void UpdateUI() {}
    virtual void WindowShowed() {}
    virtual void WindowShowing() {}
    virtual void WindowHided() {}
    virtual void WindowHiding() {}

    void SetCloseSign(bool sign) { closeSign_ = sign; }
    // Closes this window by its own name.
    void HideSelf();

    std::any Object;

private:
    // The show and the hide of this one window with their animations.
    void Show();
    void Hide();
    // A new show or hide ends the animations of the previous one at once, so a window closed and
    // opened again within their 0.15 s ends as the last call left it.
    void StopPendingAnimations();

    platform::Handle<platform::Image> ShieldImage;
    platform::Subscription shieldClick_;
    platform::Subscription closeClick_;
    UIManagers* UIManagers_ = nullptr;
    size_t transSiblingIdx = 0;
    bool closeSign_ = false;
    uint64_t showOrder_ = 0;
    platform::Sequence pop_;
    platform::Sequence fade_;
};

}  // namespace Vexel
