/*
 * Drives the loading screen from frame updates. OnCreate finds the slider and its text; each step
 * then raises the percentage, redraws it and checks for the shared resources, until step 100 opens
 * the scene held by ScenesManager.
 */
#include "core/SceneLoading.h"

#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/ScenesManager.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/RunStats.h"

namespace Vexel {

void SceneLoading::OnCreate() {
    progressTxt = Utils::Find<platform::Text>(&transform(), "Slider/MultilingualTxt");
    progress = Utils::Find<platform::Slider>(&transform(), "Slider");
    Show();
}

void SceneLoading::Show() {
    if (!progressTxt || !progress) throw std::runtime_error("the loading screen needs \"Slider\" and \"Slider/MultilingualTxt\"");
    progressTxt->text = std::to_string(displayProgress) + "%";
    progress->SetValue(float(displayProgress) / 100.0f);
}

void SceneLoading::EnsureResourceHolder() {
    platform::GameObject& startup = GameManager::Instance()->gameObject();
    if (startup.FindChild("Resources")) return;
    auto holder = Utils::GetRes<platform::Prefab>("Prefabs/Resources");
    if (!holder) throw std::runtime_error("the template \"Prefabs/Resources\" is missing");
    platform::GameObject& instance = engine().Instantiate(*holder, &startup);
    // FindChild looks for this name on the next step, which keeps a second holder from being made.
    instance.SetName("Resources");
}

void SceneLoading::OnUpdate() {
    delay += engine().DeltaTime();
    if (!(delay > StepSeconds)) return;
    // Time beyond the step is dropped: a frame of 0.05 s still counts as one step, so reaching 100
    // takes more than 2 seconds.
    delay = 0;
    ++displayProgress;
    platform::RunStats::Count(engine(), "loadingSteps");
    Show();
    EnsureResourceHolder();
    if (displayProgress >= 100) {
        engine().LoadScene(ScenesManager::Instance()->CurrentScene);
        displayProgress = 100;
    }
}

}  // namespace Vexel
