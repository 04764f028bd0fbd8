#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace Vexel {

// Two money shortcuts for a developer, on the buttons "AddMoney" and "Addprestige" under its
// object. Outside debug mode it switches itself off when it starts.
class DebugConsole : public platform::Component {
public:
    static constexpr int64_t MoneyAmount = 999999;
    static constexpr int64_t PrestigeAmount = 999;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AddMoney();
    void Addprestige();

private:
    platform::Subscription money_;
    platform::Subscription prestige_;
};

}  // namespace Vexel
