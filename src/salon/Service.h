#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/render/SpriteRenderer.h"
#include "salon/ServiceState.h"
#include "salon/ServiceType.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class DummyService;
class Tourist;

// One seat of a station: it waits for its guest, works for a period, optionally holds the guest
// two seconds longer, turns idle, asks the salon to route the guest on and drops the price as a
// silver coin at the guest. Its level is the level of the decoration group whose id it carries.
class Service : public platform::Component {
public:
    bool isMoneyJumpToRight = true;
    std::string serviceId;
    int32_t currentLevel = 0;
    platform::Handle<platform::GameObject> workerPosition;
    platform::Handle<platform::GameObject> guestPsotion;
    platform::Handle<platform::GameObject> dummyPosition;
    platform::Handle<platform::GameObject> dummyPosition2;
    ServiceType serviceType = ServiceType::NoContent;
    std::shared_ptr<const platform::Prefab> dummyService;
    platform::Handle<Tourist> currentGuest;
    float currentWorkPeriod = 8;
    int64_t currentOutcome = 0;
    std::vector<platform::Handle<platform::SpriteRenderer>> spriteRenderers;
    std::vector<std::string> spriteNames;
    std::function<void()> workCallFunc;
    std::function<void()> finishCallFunc;
    std::function<void()> finishSessionFunc;
    std::vector<platform::Handle<platform::GameObject>> unlockedGameObject;
    platform::Handle<DummyService> dummy;
    platform::Handle<DummyService> dummy2;

    ServiceState GetServiceState() const { return state_; }
    void SetServiceState(ServiceState state) { state_ = state; }
    const std::vector<platform::Handle<platform::SpriteRenderer>>& GetSpriteRenderers() const {
        return spriteRenderers;
    }

    virtual void SetLevel(int level);
    // "Textures/Scene/<name>/<level>", or none when there is no such picture.
    static std::shared_ptr<const platform::Sprite> GetSprite(const std::string& name, int level);

    void RegisterWork(Tourist& guest, float duration, std::function<void()> work, std::function<void()> Finish,
                      int64_t price, std::function<void()> sessionEnd);
    void WaitGuest(Tourist* guest);
    void StartWork();

    platform::Vec2 WorkerPoint() const;
    platform::Vec2 GuestPoint() const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnUpdate() override;

private:
    platform::Routine FinishWork();
    DummyService* CreateDummy(const platform::Handle<platform::GameObject>& at);

    ServiceState state_ = ServiceState::Locked;
    // The seat waits for a guest it was given (the guest may be destroyed on the way).
    bool waitingForGivenGuest_ = false;
};

}  // namespace Vexel
