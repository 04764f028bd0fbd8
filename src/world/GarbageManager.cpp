/*
 * Drops litter at intervals and keeps the list of pieces still lying. A routine waits, then
 * SpawnStep checks prestige and free room and either adds one piece or fills the floor, depending
 * on the last spawn time held by BeanManager. CreateGarbage lists each new piece and
 * RecycleGarbage takes it off again. Handles in the list can go empty when a piece is destroyed
 * elsewhere, so Count prunes them before the size is used.
 */
#include "world/GarbageManager.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "world/Garbage.h"
#include "world/NearestTo.h"
#include "world/SpineEffect.h"
#include "world/WatchArea.h"

namespace Vexel {

namespace {

constexpr float GarbageZ = -5;

}  // namespace

void GarbageManager::LoadFields(platform::FieldReader& fields) {
    fields.ReadPrefab("garbagePrefab", garbagePrefab);
    fields.Read("spawnGrabageInterval", spawnGrabageInterval);
    fields.Read("maxGarbageAmount", maxGarbageAmount);
    fields.ReadComponents("garbageAreas", garbageAreas);
    fields.ReadPrefab("garbageEffect", garbageEffect);
}

void GarbageManager::OnCreate() {
    instance_ = this;
    garbages.clear();
}

void GarbageManager::OnStart() { StartSpawnGarbage(); }

void GarbageManager::OnDestroy() {
    // A manager that registered itself in the meantime stays registered; only the current holder
    // clears the handle.
    if (instance_.Get() == this) instance_.Reset();
}

platform::DateTime GarbageManager::lastGarbageTime() { return BeanManager::Instance()->LastGarbageSpawnTime(); }

void GarbageManager::setLastGarbageTime(platform::DateTime time) {
    BeanManager::Instance()->SetLastGarbageSpawnTime(time);
}

void GarbageManager::StartSpawnGarbage() { StartRoutine(SpawnGarbageRoutine()); }

platform::Routine GarbageManager::SpawnGarbageRoutine() {
    while (true) {
        // The wait comes first, so nothing falls until one full interval after the start.
        co_await platform::WaitSeconds{spawnGrabageInterval};
        SpawnStep();
    }
}

void GarbageManager::SpawnStep() {
    if (BeanManager::Instance()->GetPlayerPrestige() < PrestigeForGarbage) return;
    const int32_t lying = Count();
    if (lying >= maxGarbageAmount) return;
    if (RefillDue(engine().clock().Now(), lastGarbageTime())) {
        // With 4 pieces lying and a maximum of 10, a due refill creates 6, while an ordinary step
        // adds one.
        CreateGarbages(maxGarbageAmount - lying);
    } else {
        CreateGarbage();
    }
}

bool GarbageManager::RefillDue(platform::DateTime now, platform::DateTime last) {
    // The comparison is strict: a gap of exactly 3600 seconds is not yet due.
    return now.SecondsSince(last) > RefillAfterSeconds;
}

int32_t GarbageManager::Count() {
    std::erase_if(garbages, [](const platform::Handle<Garbage>& piece) { return !piece; });
    return int32_t(garbages.size());
}

std::vector<WatchArea*> GarbageManager::GarbageAreas() const {
    std::vector<WatchArea*> areas;
    for (const auto& area : garbageAreas)
        if (area) areas.push_back(area.Get());
    return areas;
}

Garbage* GarbageManager::CreateGarbage() {
    WatchArea* area = CollectionExtensions::Random(GarbageAreas());
    // Without a template or a live area nothing is created, and the spawn time stays as it was.
    if (!garbagePrefab || !area) return nullptr;
    auto* piece = engine().Instantiate(*garbagePrefab).GetComponent<Garbage>();
    if (!piece) throw std::logic_error("the garbage template has no Garbage");
    const platform::Vec2 at = area->RandomPos();
    piece->transform().SetPosition({at.x, at.y, GarbageZ});
    garbages.emplace_back(piece);
    piece->InitGrabage(*this);
    // The jump counts from the position set above, so the piece ends 0.3 units to the left of its
    // random spot.
    platform::ObjectTweens::Jump(piece->transform(), {-0.3f, 0, 0}, 0.5f, 2, 0.7).SetRelative();
    setLastGarbageTime(engine().clock().Now());
    GameEvents::Notification(Notify::MuchJunk, NotifyBody("Grabage", platform::Handle<Garbage>(*piece)));
    return piece;
}

void GarbageManager::CreateGarbages(int amount) {
    for (int i = 0; i < amount; ++i) CreateGarbage();
    // Stamped even if no piece could be made, so the following steps go back to single pieces
    // instead of trying a refill each time.
    setLastGarbageTime(engine().clock().Now());
}

Garbage* GarbageManager::FindNearbyGarbage(const platform::Transform& origin) {
    return NearestTo(garbages, origin.position().xy());
}

void GarbageManager::RecycleGarbage(Garbage& garb) {
    Count();
    // This makes a second call for the same piece harmless, for instance when a tap and the
    // cleaner both reach it.
    if (std::none_of(garbages.begin(), garbages.end(), [&](const auto& piece) { return piece == &garb; })) return;
    garb.isCollected = true;
    // Taken off the list before Destroy, so FindNearbyGarbage and Count stop seeing the piece at
    // once.
    std::erase_if(garbages, [&](const platform::Handle<Garbage>& piece) { return piece == &garb; });
    if (garbageEffect) {
        platform::GameObject& effect = engine().Instantiate(*garbageEffect);
        // The effect is an object of its own and outlives the piece, whose position must be read
        // before it is destroyed.
        effect.transform().SetPosition(garb.transform().position());
        if (auto* play = effect.GetComponent<SpineEffect>()) play->PlayOnceThenDelete();
    }
    engine().Destroy(garb.gameObject());
}

}  // namespace Vexel
