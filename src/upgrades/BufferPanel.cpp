/*
 * Refreshes a strip of boost icons about once a second from the saved flags and end times. OnStart
 * finds the widgets by group number and hides them, OnUpdate counts frame time, and Tick reads the
 * store, ends expired boosts and redraws. The arrays run parallel to aaa, so index j means the
 * same group in each.
 */
#include "upgrades/BufferPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "ui/Multilingual.h"
#include "upgrades/BoostFlags.h"
#include "upgrades/Countdown.h"

namespace Vexel {

void BufferPanel::OnStart() {
    for (size_t j = 0; j < aaa.size(); ++j) {
        const std::string path = "Panel/Image_" + std::to_string(aaa[j]);
        times[j] = Utils::Find<Multilingual>(&transform(), path + "/MultilingualTxt");
        gameObjects[j] = Utils::Find<platform::GameObject>(&transform(), path);
        if (gameObjects[j]) gameObjects[j]->SetActive(false);
    }
}

void BufferPanel::OnUpdate() {
    // delay starts at 1, so the first frame with a positive delta ticks at once; later ticks wait
    // for more than a second.
    delay += engine().DeltaTime();
    if (delay <= 1) return;
    delay = 0;
    Tick();
}

void BufferPanel::Tick() {
    BeanManager* beans = BeanManager::Instance();
    if (!beans) return;
    for (size_t j = 0; j < aaa.size(); ++j) {
        showed[j] = BoostFlags::IsOn(*beans, aaa[j]);
        showTime[j] = beans->GetShowTime(aaa[j]);
    }
    const platform::DateTime now = engine().clock().Now();
    for (size_t j = 0; j < aaa.size(); ++j) {
        // A boost without an end keeps the zero date, as the store's load rule reads it.
        const bool endless = showTime[j] == platform::DateTime::MinValue();
        const double remaining = showTime[j].SecondsSince(now);
        // Comes before the icon test, so a boost expires even where its widget is missing.
        if (!endless && remaining <= 0) BoostFlags::End(*beans, aaa[j]);
        platform::GameObject* icon = gameObjects[j].Get();
        if (!icon) continue;
        icon->SetActive(showed[j]);
        if (showed[j] && times[j]) times[j]->Language(endless ? std::string() : Countdown::Format(remaining));
    }
}

}  // namespace Vexel
