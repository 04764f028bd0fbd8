#pragma once
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class Multilingual;

// The HUD strip of running advert boosts: once a second it shows the time left of each timed boost
// that is on, and switches off every boost whose end has come.
class BufferPanel : public platform::Component {
public:
    // The timed boost groups, in strip order.
    static constexpr std::array<int32_t, 5> aaa{200, 300, 400, 500, 600};

    void OnStart() override;
    void OnUpdate() override;

    // One tick: reads the flags, ends the boosts that are over, shows the timers.
    void Tick();

private:
    std::array<platform::Handle<platform::GameObject>, aaa.size()> gameObjects;
    std::array<platform::Handle<Multilingual>, aaa.size()> times;
    std::array<bool, aaa.size()> showed{};
    std::array<platform::DateTime, aaa.size()> showTime{};
    float delay = 1;
};

}  // namespace Vexel
