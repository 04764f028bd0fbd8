/*
 * Gives window tests a canvas of logging windows driven by a real window manager. BuildCanvas
 * writes the scene as JSON text, loads it, adds the canvas component and the frame forwarder and
 * runs a frame, after which tests open and close windows through the short helpers. The windows
 * report their callbacks to log_ through a static pointer, while raised_ collects the manager's
 * show and hide events.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/CanvasM.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "platform/ui/UiFixture.h"

namespace testsupport {

// A window that writes each of its operations to a shared log ("UpdateUI A", "Hided B").
class LoggingWindow : public Vexel::Windows {
public:
    // Static because scene loading creates the windows, which leaves no moment to hand each one a
    // log. While it is null, nothing is written.
    static inline std::vector<std::string>* Log = nullptr;

    void LoadFields(platform::FieldReader& fields) override {
        fields.Read("closeSign", closeSign_);
        fields.Read("hideButton", hideButton_);
    }

protected:
    platform::Button* HideButton() override {
        // A window built with hasCloseButton false has no such child, and the null returned then
        // is what the registration test relies on.
        platform::Transform* close = transform().Find(hideButton_);
        return close ? close->gameObject().GetComponent<platform::Button>() : nullptr;
    }
    void Init() override {
        // Passes on the value read by LoadFields, so the fields must be loaded before Init runs.
        SetCloseSign(closeSign_);
        Write("Init");
    }
    void UpdateUI() override { Write("UpdateUI"); }
    void WindowShowed() override { Write("Showed"); }
    void WindowShowing() override { Write("Showing"); }
    void WindowHided() override { Write("Hided"); }
    void WindowHiding() override { Write("Hiding"); }

private:
    void Write(const std::string& what) {
        if (Log) Log->push_back(what + " " + gameObject().name());
    }
    bool closeSign_ = false;
    std::string hideButton_ = "Close";
};

// Forwards every frame to the window manager, as the start-up object does.
class ForwardFrames : public platform::Component {
public:
    void OnUpdate() override { Vexel::UIManagers::Instance()->Update(); }
};

// A main canvas with the shield, the comments layer and logging windows, registered by the
// canvas as the salon scene does, with the window manager of a started game.
class WindowFixture : public UiFixture {
public:
    struct WindowSpec {
        std::string name;
        bool closeSign = false;
        bool hasCloseButton = true;
    };

protected:
    WindowFixture() {
        engine().registry().Register<LoggingWindow>("LoggingWindow");
        engine().registry().Register<Vexel::CanvasM>("CanvasM");
        platform::TweenModule::Of(engine());
        LoggingWindow::Log = &log_;
    }
    // The base class is destroyed after log_, so a window that still writes at that point must
    // find null and not a dead vector.
    ~WindowFixture() override { LoggingWindow::Log = nullptr; }

public:
    // Windows in canvas child order; a frame runs so the canvas registers them.
    void BuildCanvas(const std::vector<WindowSpec>& windows) {
        std::string children = R"({"name": "ShieldPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"type": "Image", "color": "#00000000"}, {"type": "Button", "transition": "None"}]})";
        for (const WindowSpec& w : windows) {
            children += R"(, {"name": ")" + w.name + R"(", "rect": {"sizeDelta": [600, 600]},
                "components": [{"type": "Image"}, {"type": "LoggingWindow", "closeSign": )" +
                        (w.closeSign ? "true" : "false") + "}]";
            // The window's object is still open here, so that the optional children can be added
            // before the closing brace below.
            if (w.hasCloseButton) {
                children += R"(, "children": [{"name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                    "sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}])";
            }
            children += "}";
        }
        children += R"(, {"name": "BulletBubble", "rect": {}})";
        LoadScene(CanvasScene(children));
        Find("Canvas").AddComponent<Vexel::CanvasM>();
        Find("Canvas").AddComponent<ForwardFrames>();
        Frames(1);
        // Subscribing and clearing the log come after the first frame, so the "Init" entries
        // written during registration are not part of what a test compares.
        shown_ = manager_.IsShowWindowHandel.Subscribe(
            [this](bool isShow, const std::string& name) { raised_.push_back((isShow ? "+" : "-") + name); });
        log_.clear();
    }

    // GetWindow gives null for a name that is not registered, and this dereferences it, so use it
    // only for registered windows and ask manager_ directly otherwise.
    Vexel::Windows& Window(const std::string& name) { return *manager_.GetWindow(name); }
    // With an empty calling name the window opens beside those already shown. With the name of a
    // shown window, that caller is hidden and stacked until the called one closes.
    void Open(const std::string& calling, const std::string& called) { manager_.ShowWindow(calling, called); }
    void Close(const std::string& name) { Window(name).HideWindow(name); }
    void BackKey() {
        input().InjectKey(platform::Key::Escape);
        // The manager handles the key within this one frame, so the result can be checked right
        // after the call.
        Frames(1);
    }
    // Rounds to the nearest frame at 60 a second: 0.05 s becomes int(3.5) = 3 frames and 0.3 s
    // becomes 18. Without the 0.5, a product just under a whole number would lose a frame.
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
    bool ShieldActive() { return Find("Canvas/ShieldPanel").activeSelf(); }

    Vexel::UIManagers manager_;
    std::vector<std::string> log_;
    std::vector<std::string> raised_;
    platform::Subscription shown_;
};

}  // namespace testsupport
