/*
 * Ties the salon scene together: it lists the seats at start, routes guests between stations and
 * plays seat effects. When a service completes, the guest's record decides which stations are
 * still open to them; a random draw then sends them to a queue or counts that station as done and
 * tries another. When no station is left the visit ends, again by a draw.
 */
#include "salon/GameContext.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "salon/SpineService.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "core/SDK.h"
#include "core/config/TextNumber.h"

namespace Vexel {

void GameContext::LoadFields(platform::FieldReader& fields) {
    fields.ReadObject("sceneUIPanel", sceneUIPanel);
    fields.ReadComponent("unlockEffect", unlockEffect);
    fields.ReadComponent("upgradeEffect", upgradeEffect);
    fields.ReadComponent("barberServer", barberServer);
    fields.ReadComponent("guestManger", guestManger);
    fields.ReadComponents("allServers", allServers);
}

void GameContext::OnCreate() {
    if (ctx_) {
        // The first context stays in charge; a second one logs the error and does not replace it.
        platform::Log::Error("More than 1 GameContext exist!!");
        return;
    }
    ctx_ = this;
}

void GameContext::OnStart() {
    services.clear();
    // GetService searches this list, which is filled here, so it has to wait for the start.
    for (Service* seat : engine().FindObjectsOfType<Service>()) services.emplace_back(seat);
    Invoke("RegisterToAppLog", 20, [this] { RegisterToAppLog(); });
    BeanManager& beans = *BeanManager::Instance();
    // The count includes this start and is stored before the test below. A stored 2 becomes 3, the
    // first value that loads the splash ad.
    const int32_t starts = beans.LoginTimes() + 1;
    beans.SetLoginTimes(starts);
    SDK* sdk = SDK::Instance();
    if (starts > 2 && sdk) sdk->LoadSplashAd();
}

void GameContext::RegisterToAppLog() {
    const BeanManager& beans = *BeanManager::Instance();
    SDK::gt_init_info(beans.GetPlayerSilver(), beans.GetPlayerPrestige(), beans.GetPlayerGold());
    platform::Log::Info("RegisterToAppLog");
}

void GameContext::SendGustToQueue(GuestQueue& queue, Tourist& guest) { queue.Enqueue(guest); }

// One draw shared by two decisions: joining a queue in OnServiceCompleted, and leaving at once or
// wandering first in EndVisit.
bool GameContext::Accepts() { return engine().random().Range(0, 9) <= 4; }

void GameContext::EndVisit(Tourist& g) {
    TouristsManager* manager = TouristsManager::Instance();
    if (!manager) return;
    if (Accepts()) {
        manager->GuestLeave(g);
    } else {
        manager->GuestWanderThenLeave(g);
    }
}

// Works through stations until the guest queues or the visit ends. A guest done with A who
// declines B gets B recorded as well, so the next pass looks beyond both.
void GameContext::OnServiceCompleted(ServiceType t, Tourist* g) {
    while (true) {
        if (!g) {
            platform::Log::Info("GameContext.OnServiceCompleted：tourist is null");
            return;
        }
        if (!g->completedServices) {
            platform::Log::Info("顾客服务记录null");
            return;
        }
        // Must come before the search, which skips recorded types. This also ends the loop, since
        // each declined type drops out of the candidates.
        g->completedServices->push_back(t);
        Server* s = FindNewServer(*g);
        // A chosen station without a queue ends the visit; no other candidate is tried.
        if (!s || !s->queue) {
            EndVisit(*g);
            return;
        }
        if (Accepts()) {
            s->queue->Enqueue(*g);
            return;
        }
        // A declined station is recorded on the next pass as if it had served the guest.
        t = s->serviceType;
    }
}

// Needs a guest with a service record, as the pointer is read unchecked. Picks at random among
// stations that accept guests and whose type is not yet recorded.
Server* GameContext::FindNewServer(Tourist& g) {
    std::vector<Server*> candidates;
    for (auto& server : allServers) {
        if (!server || !server->CanAcceptGuest()) continue;
        const auto& had = *g.completedServices;
        if (std::find(had.begin(), had.end(), server->serviceType) != had.end()) continue;
        candidates.push_back(server.Get());
    }
    return CollectionExtensions::Random(candidates);
}

// Compares the text of the id and returns the first live match, or null.
Service* GameContext::GetService(const std::string& groupId) const {
    for (auto& seat : services)
        if (seat && seat->serviceId == groupId) return seat.Get();
    return nullptr;
}

// Finds the first barber seat whose decoration level is 0.
Service* GameContext::GetLockedHaircutService() const {
    if (!barberServer) return nullptr;
    try {
        const BeanManager& beans = *BeanManager::Instance();
        for (auto& seat : barberServer->services)
            if (seat && beans.GetAdornLv(TextNumber::ParseInt32(seat->serviceId)) == 0) return seat.Get();
    } catch (const std::exception&) {
    }
    return nullptr;
}

void GameContext::PlayServiceUnlockEffect(Service& seat) { PlayEffect(unlockEffect.Get(), seat); }

void GameContext::PlayServiceUpgradeEffect(Service& seat) { PlayEffect(upgradeEffect.Get(), seat); }

void GameContext::PlayEffect(ScaledSpineEffect* effect, Service& seat) {
    if (!effect) return;
    // A skeletal seat hands its skeleton to the effect; other seats use their first sprite
    // renderer, and one without renderers plays nothing.
    if (auto* skeletal = dynamic_cast<SpineService*>(&seat)) {
        effect->DelayPlay(platform::Handle<platform::SkeletonAnimation>(skeletal->GetMeshRenderer()), 0.5f);
        return;
    }
    const auto& renderers = seat.GetSpriteRenderers();
    if (renderers.empty()) return;
    effect->DelayPlay(renderers.front(), 0.5f);
}

}  // namespace Vexel
