#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Vexel {

// The loading screen: shows a percentage that rises one step per frame (at most) every 0.02 s,
// puts the shared resource holder under the start-up object, then opens the target scene.
class SceneLoading : public platform::Component {
public:
    static constexpr float StepSeconds = 0.02f;

    int displayProgress = 0;
    float delay = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show();
    void EnsureResourceHolder();

    platform::Handle<platform::Slider> progress;
    platform::Handle<platform::Text> progressTxt;
};

}  // namespace Vexel
