#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "salon/Server.h"
#include "salon/Service.h"
#include "salon/ServiceType.h"
#include "world/ScaledSpineEffect.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class SpineService;
class Tourist;
class TouristsManager;

// The salon scene's context: what the salon's parts share, and the guest router that sends a
// guest on after every service until it leaves.
class GameContext : public platform::Component {
public:
    // The published context; none once it is destroyed.
    static GameContext* Ctx() { return ctx_.Get(); }

    // The panel over the salon holding the interface items that follow salon objects.
    platform::Handle<platform::GameObject> sceneUIPanel;
    std::vector<platform::Handle<Service>> services;
    platform::Handle<ScaledSpineEffect> unlockEffect;
    platform::Handle<ScaledSpineEffect> upgradeEffect;
    platform::Handle<Server> barberServer;
    platform::Handle<TouristsManager> guestManger;
    std::vector<platform::Handle<Server>> allServers;

    void RegisterToAppLog();
    void SendGustToQueue(GuestQueue& queue, Tourist& guest);
    // The router: records the kind of service just finished and sends the guest on.
    void OnServiceCompleted(ServiceType t, Tourist* g);
    Server* FindNewServer(Tourist& g);
    Service* GetService(const std::string& groupId) const;
    Service* GetLockedHaircutService() const;
    void PlayServiceUnlockEffect(Service& seat);
    void PlayServiceUpgradeEffect(Service& seat);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    // A draw from 0 to 8; at most 4 is a yes (5 chances in 9).
    bool Accepts();
    void EndVisit(Tourist& g);
    void PlayEffect(ScaledSpineEffect* effect, Service& seat);

    static inline platform::Handle<GameContext> ctx_;
};

}  // namespace Vexel
