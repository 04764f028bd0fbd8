#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "support/EngineFixture.h"

namespace platform {
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace platform

namespace testsupport {

// Calls `probe` in every frame's update, after the frame's pointer events and before its closing
// layout pass.
class UpdateProbe : public platform::Component {
public:
    std::function<void()> probe;
    void OnUpdate() override {
        if (probe) probe();
    }
};

// An engine with input and the interface event system on a 1080 x 1920 screen. Scenes come from
// text; objects are found by the paths the game uses.
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        platform::RegisterUiComponents(engine().registry());
        input_ = &engine().AddModule(std::make_unique<platform::Input>());
        events_ = &engine().AddModule(std::make_unique<platform::UiEventSystem>(engine()));
        SetScreen(1080, 1920);
    }

    void SetScreen(int width, int height) {
        engine().device().screenWidth = width;
        engine().device().screenHeight = height;
        engine().device().safeArea = {0, 0, float(width), float(height)};
    }

    // A scene of one canvas named "Canvas" (1080 x 1920 reference, width matched) over `children`.
    static std::string CanvasScene(const std::string& children, const std::string& canvasFields = "") {
        return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas",
                   "referenceResolution": [1080, 1920])" +
               canvasFields + R"(}], "children": [)" + children + "]}]}";
    }

    void LoadScene(const std::string& text) {
        WriteData("Scenes/Ui.json", text);
        engine().LoadSceneNow("Ui");
        ASSERT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
    }

    platform::GameObject& Find(const std::string& path) {
        platform::GameObject* object = engine().FindPath(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component at " + path);
        return *component;
    }
    platform::RectTransform& RectAt(const std::string& path) { return *Find(path).TransformAs<platform::RectTransform>(); }
    platform::Vec2 ScreenCenter(const std::string& path) { return RectAt(path).ScreenRect()->center(); }

    // Counts the clicks of the button at `path` from now on.
    platform::Subscription CountClicks(const std::string& path, int& count) {
        return Get<platform::Button>(path).onClick.Subscribe([&count] { ++count; });
    }

    void Press(platform::Vec2 at) {
        input().InjectMouseButton(0, true, at);
        Frames(1);
    }
    void MoveTo(platform::Vec2 at) {
        input().InjectMouseMove(at);
        Frames(1);
    }
    void Release(platform::Vec2 at) {
        input().InjectMouseButton(0, false, at);
        Frames(1);
    }
    void Tap(platform::Vec2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const std::string& path) { Tap(ScreenCenter(path)); }
    // Presses, moves in `steps` frames and releases.
    void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }

    platform::Input& input() { return *input_; }
    platform::UiEventSystem& events() { return *events_; }

    platform::Input* input_;
    platform::UiEventSystem* events_;
};

}  // namespace testsupport
