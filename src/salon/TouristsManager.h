#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace platform {
class Transform;
}

namespace Vexel {

class Tourist;
class TroubleGuest;
class WatchArea;

// The salon's guest population: the live ordinary guests and when new ones arrive (a guest every
// 10 s while the barber line has room, pending bonus guests every 2 s, and the bonus guests the
// advert boosts add), which customer groups are unlocked, and the walk out of the salon.
class TouristsManager : public platform::Component {
public:
    static TouristsManager* Instance() { return instance_.Get(); }

    platform::Handle<WatchArea> spawnArea;
    platform::Handle<WatchArea> backyardExitArea;
    platform::Handle<WatchArea> tutorialSpawnArea;
    std::vector<std::shared_ptr<const platform::Prefab>> guestPrefabs;
    std::vector<platform::Handle<Tourist>> tourists;
    float defaultSpawnGuestInterval = 10;
    float bonusSpwanGuestInterval = 2;
    platform::RoutineHandle defaultSpawn;
    platform::RoutineHandle bonusSpawn;
    platform::RoutineHandle buff200Spwan;
    platform::RoutineHandle buff400Spawn;
    int32_t bonusGuestAmount = 0;
    std::shared_ptr<const platform::Prefab> fingerprefab;

    void CreateGuest();
    void CreateGuest(WatchArea& customSpawnArea);
    void TutorialCreateGuest();
    Tourist& CreateGuest(const platform::Prefab& prefab, platform::Vec2 spawnPosition);
    // An auction bidder: walks from one area to the other and joins no line. Throws when no
    // template fits the drawn customer group.
    Tourist& CreateAutionGuest(WatchArea& fromArea, WatchArea& destArea);
    void AddBonusGuest(int32_t amount) { bonusGuestAmount += amount; }
    void GuestLeave(Tourist& tourist);
    void GuestWanderThenLeave(Tourist& tourist);
    void GuestAccelerateLeave(Tourist& tourist);
    // Up to `amount` live guests at most `r` from the centre, in the order they came.
    std::vector<Tourist*> FindVicinalTourist(const platform::Transform& center, float r, int32_t amount) const;
    // The live guests in the order they came.
    std::vector<Tourist*> GetEnumerator() const;
    void CheckTouristUnlockCondition();
    // The thief or the bully in the salon that is exposed and not leaving. There are no special
    // guests yet, so there is none.
    TroubleGuest* FindThief() const { return nullptr; }
    TroubleGuest* FindGangster() const { return nullptr; }

    // The customer group a guest template is for.
    static int32_t TemplateGroup(const platform::Prefab& prefab);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override { instance_ = this; }
    void OnStart() override;

private:
    void Spawn(WatchArea* area);
    // The first template of the group, or none.
    const platform::Prefab* TemplateFor(int32_t group) const;
    bool BarberLineFull() const;
    void FirstVisit(int32_t group);
    platform::Routine DefaultSpawnRoutine();
    platform::Routine BonusSpawnRoutine();
    platform::Routine BoostRoutine(int32_t group);

    std::vector<int32_t> prefabGroups_;

    static inline platform::Handle<TouristsManager> instance_;
};

}  // namespace Vexel
