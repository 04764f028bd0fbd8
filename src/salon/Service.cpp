/*
 * Runs one seat through its session and shows its level in the scene. RegisterWork or WaitGuest
 * ties a guest to the seat and sets Wait, StartWork begins the service when the guest is there,
 * and the FinishWork routine times it, runs the callbacks and frees the seat. OnUpdate covers the
 * guest that vanishes before the start. SetLevel switches between the unlocked look and the
 * placeholders, but leaves the state to its caller.
 */
#include "salon/Service.h"

#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "salon/EnumField.h"
#include "salon/GameContext.h"
#include "salon/Tourist.h"
#include "world/CoinThrower.h"
#include "world/DummyService.h"

namespace Vexel {

void Service::LoadFields(platform::FieldReader& fields) {
    fields.Read("isMoneyJumpToRight", isMoneyJumpToRight);
    fields.Read("serviceId", serviceId);
    fields.ReadObject("workerPosition", workerPosition);
    fields.ReadObject("guestPsotion", guestPsotion);
    fields.ReadObject("dummyPosition", dummyPosition);
    fields.ReadObject("dummyPosition2", dummyPosition2);
    ReadEnumField(fields, "serviceType", serviceType);
    fields.ReadPrefab("dummyService", dummyService);
    fields.Read("currentWorkPeriod", currentWorkPeriod);
    fields.ReadComponents("spriteRenderers", spriteRenderers);
    fields.Read("spriteNames", spriteNames);
    if (const nlohmann::json* list = fields.Raw("unlockedGameObject")) {
        for (const auto& path : *list)
            unlockedGameObject.emplace_back(fields.ResolveReference("unlockedGameObject", path));
    }
    // SetLevel walks both lists with one index, so they must be equally long.
    if (spriteNames.size() != spriteRenderers.size())
        fields.Fail("spriteNames", "needs one picture folder per sprite renderer");
}

// Without a marker object the seat's own position is used; GuestPoint does the same.
platform::Vec2 Service::WorkerPoint() const {
    return (workerPosition ? workerPosition->transform() : transform()).position().xy();
}

platform::Vec2 Service::GuestPoint() const {
    return (guestPsotion ? guestPsotion->transform() : transform()).position().xy();
}

std::shared_ptr<const platform::Sprite> Service::GetSprite(const std::string& name, int level) {
    return Utils::GetRes<platform::Sprite>("Textures/Scene/" + name + "/" + std::to_string(level));
}

void Service::SetLevel(int level) {
    currentLevel = level;
    if (level != 0) {
        for (auto& object : unlockedGameObject)
            if (object) object->SetActive(true);
        // Covers both placeholders. Resetting the handles leaves nothing to destroy at the next
        // upgrade.
        for (auto* placeholder : {&dummy, &dummy2}) {
            if (*placeholder) engine().Destroy((*placeholder)->gameObject());
            placeholder->Reset();
        }
        for (size_t i = 0; i < spriteRenderers.size(); ++i) {
            if (!spriteRenderers[i]) continue;
            spriteRenderers[i]->SetEnabled(true);
            // An empty name keeps the renderer's present picture; the others get the one for this
            // level, such as ".../3" at level 3.
            if (!spriteNames[i].empty()) spriteRenderers[i]->sprite = GetSprite(spriteNames[i], level);
        }
        return;
    }
    for (auto& object : unlockedGameObject)
        if (object) object->SetActive(false);
    if (dummyService) {
        dummy = CreateDummy(dummyPosition);
        if (dummyPosition2) dummy2 = CreateDummy(dummyPosition2);
    }
    for (auto& renderer : spriteRenderers)
        if (renderer) renderer->SetEnabled(false);
}

// Dereferences dummyService, so the caller must test it first. The placeholder becomes a child of
// the seat's object and stands at the marker, or at the seat if there is none. The result is null
// when the prefab has no DummyService.
DummyService* Service::CreateDummy(const platform::Handle<platform::GameObject>& at) {
    platform::GameObject& object = engine().Instantiate(*dummyService, &gameObject());
    object.transform().SetPosition((at ? at->transform() : transform()).position());
    auto* placeholder = object.GetComponent<DummyService>();
    if (placeholder) placeholder->Init(serviceId);
    return placeholder;
}

// Stores the session but starts nothing: the callbacks wait until StartWork is called, and they
// replace those of the session before.
void Service::RegisterWork(Tourist& guest, float duration, std::function<void()> work, std::function<void()> Finish,
                           int64_t price, std::function<void()> sessionEnd) {
    workCallFunc = std::move(work);
    finishCallFunc = std::move(Finish);
    finishSessionFunc = std::move(sessionEnd);
    currentWorkPeriod = duration;
    currentOutcome = price;
    WaitGuest(&guest);
}

void Service::WaitGuest(Tourist* guest) {
    currentGuest = guest;
    state_ = ServiceState::Wait;
    // Tells a guest that was given and later destroyed from one that was null from the start;
    // OnUpdate releases the seat only in the first case.
    waitingForGivenGuest_ = guest != nullptr;
    if (!guest) platform::Log::Error("wait a null guest");
}

void Service::OnUpdate() {
    // A guest destroyed on its way to the seat (or while it waited for the player) would
    // otherwise keep the seat waiting for the rest of the scene.
    if (state_ != ServiceState::Wait || !waitingForGivenGuest_ || currentGuest) return;
    platform::Log::Warning("seat " + serviceId + " lost its guest before the service began");
    waitingForGivenGuest_ = false;
    workCallFunc = finishCallFunc = finishSessionFunc = nullptr;
    // The level may have dropped to 0 during the wait, so idle is not a given.
    state_ = currentLevel > 0 ? ServiceState::Idle : ServiceState::Locked;
}

void Service::StartWork() {
    state_ = ServiceState::Work;
    waitingForGivenGuest_ = false;
    // Runs before the timer routine starts, so a period set by this callback still counts.
    if (workCallFunc) workCallFunc();
    StartRoutine(FinishWork());
}

platform::Routine Service::FinishWork() {
    co_await platform::WaitSeconds{currentWorkPeriod};
    if (finishCallFunc) finishCallFunc();
    // The seat stays in Work during the extra wait. With a period of 10 it is free after 12
    // seconds, or after 10 without a session end.
    if (finishSessionFunc) {
        co_await platform::WaitSeconds{2};
        finishSessionFunc();
    }
    // A seat taken down to level 0 during its service stays locked.
    state_ = currentLevel > 0 ? ServiceState::Idle : ServiceState::Locked;
    // A spa seat counts under "guestsServed.SPA"; a type without a name counts under "?".
    platform::RunStats::Count(engine(), "guestsServed." + NameOf(serviceType).value_or("?"));
    if (GameContext* context = GameContext::Ctx()) context->OnServiceCompleted(serviceType, currentGuest.Get());
    // The coin starts at the guest's position, so a guest destroyed during the service yields
    // none.
    if (Tourist* guest = currentGuest.Get()) {
        if (CoinThrower* thrower = CoinThrower::Instance())
            thrower->ThrowCoin(currentOutcome, serviceId, guest->transform().position(), isMoneyJumpToRight);
    }
    // Cleared last, because the salon callback and the coin above both need the guest.
    currentGuest.Reset();
}

}  // namespace Vexel
