#include "ui/Windows.h"

#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIManagers.h"

namespace Vexel {

bool Windows::OnStart(platform::Image* _img) {
    ShieldImage = _img;
    if (!_img) {
        platform::Log::Error("ShieldImage is NUll: window '" + gameObject().name() + "' is not registered");
        return false;
    }
    platform::Button* close = HideButton();
    if (!close) {
        platform::Log::Error("HideButton is NUll: window '" + gameObject().name() + "' is not registered");
        return false;
    }
    if (auto* shieldButton = _img->gameObject().GetComponent<platform::Button>()) {
        shieldClick_ = shieldButton->onClick.Subscribe([this] { ShieldClick(); });
    }
    closeClick_ = close->onClick.Subscribe([this] { HideClick(); });
    _img->gameObject().SetActive(false);
    gameObject().SetActive(false);
    UIManagers_ = UIManagers::Instance();
    if (!UIManagers_ || !UIManagers_->AddWindow(gameObject().name(), *this)) return false;
    UIManagers_->ShieldImage = _img;
    IsShow = false;
    closeSign_ = false;
    Init();
    return true;
}

Windows* Windows::ShowWindow(const std::string& _calling, const std::string& _called, std::any _obj,
                             bool _isHideCalling) {
    Object = std::move(_obj);
    Windows* calling = UIManagers_->GetWindow(_calling);
    Windows* called = UIManagers_->GetWindow(_called);
    if (_calling == _called) {
        if (!called) return nullptr;
        called->IsShow = false;
        called->Show();
        return called;
    }
    if (_isHideCalling && calling && calling->IsShow && UIManagers_->PushWindow(*calling)) calling->Hide();
    if (!called || called->IsShow) return nullptr;
    called->Show();
    return called;
}

void Windows::HideWindow(const std::string& _name) {
    if (!UIManagers_) return;
    Windows* window = UIManagers_->GetWindow(_name);
    // Only a window really closing brings its parent back: closing one that is not shown leaves
    // the back-stack alone, so no parent shows up beside a child that is still open.
    if (!window || !window->IsShow) return;
    window->Hide();
    if (UIManagers_->StackCount() > 0) {
        if (Windows* parent = UIManagers_->PopWindow()) parent->Show();
    }
}

void Windows::HideClick() {
    platform::Button* close = HideButton();
    if (!close) return;
    // The press feedback plays the click sound itself; it is heard once.
    Utils::ButtonClick(close->transform(), [self = platform::Handle<Windows>(this)] {
        if (self) self->HideSelf();
    });
}

void Windows::StopPendingAnimations() {
    // Completed, not dropped: the earlier call's end (the object turned off and WindowHided, or
    // WindowShowed) still runs once and in order, before the new call starts over.
    pop_.Kill(true);
    fade_.Kill(true);
}

void Windows::Show() {
    if (IsShow) return;
    StopPendingAnimations();
    UpdateUI();
    platform::Transform& own = transform();
    transSiblingIdx = own.GetSiblingIndex();
    own.SetAsLastSibling();
    if (platform::Image* shield = ShieldImage.Get()) {
        shield->gameObject().SetActive(true);
        platform::Handle<platform::Image> handle = shield;
        // A window closing in the same frame turns the shield off when its fade ends; this one,
        // started later, ends later and turns it on again for the window now in front.
        fade_ = Utils::FadeIn(*shield, ShieldAlpha, [handle] {
            if (handle) handle->gameObject().SetActive(true);
        });
    }
    platform::Handle<Windows> self = this;
    pop_ = Utils::PopShowWindow(own, [self] {
        if (self) self->WindowShowed();
    });
    WindowShowing();
    IsShow = true;
    showOrder_ = UIManagers_->NextShowOrder(gameObject().name());
    UIManagers_->OnIsShowWindow(true, gameObject().name());
}

void Windows::Hide() {
    if (!IsShow) return;
    StopPendingAnimations();
    transform().SetSiblingIndex(transSiblingIdx);
    WindowHiding();
    // Another window still shown (two can be) keeps the shield behind it.
    platform::Image* shield = ShieldImage.Get();
    if (shield && !UIManagers_->GetShowedWindow(this)) {
        platform::Handle<platform::Image> handle = shield;
        UIManagers* manager = UIManagers_;
        fade_ = Utils::FadeOut(*shield, 0, [handle, manager] {
            if (handle && !manager->GetShowedWindow()) handle->gameObject().SetActive(false);
            if (platform::GameObject* comments = BulletBubble.Get()) comments->transform().SetAsLastSibling();
        });
    }
    platform::Handle<Windows> self = this;
    pop_ = Utils::PopHideWindow(transform(), [self] {
        if (self) self->WindowHided();
    });
    IsShow = false;
    UIManagers_->OnIsShowWindow(false, gameObject().name());
}

void Windows::HideSelf() { HideWindow(gameObject().name()); }

void Windows::OnDestroy() { WindowsDestroy(); }

}  // namespace Vexel
