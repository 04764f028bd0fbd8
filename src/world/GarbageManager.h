#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace platform {
class Transform;
}

namespace Vexel {

class Garbage;
class WatchArea;

// Litter on the salon floor: once the salon has 100 prestige a piece falls every 5 s at a random
// spot of the garbage areas, up to 10; after more than an hour without a new piece (the game was
// closed) the floor fills up at once. Pieces are removed by a tap or by the cleaner.
class GarbageManager : public platform::Component {
public:
    static constexpr int64_t PrestigeForGarbage = 100;
    static constexpr double RefillAfterSeconds = 3600;

    static GarbageManager* Instance() { return instance_.Get(); }

    std::shared_ptr<const platform::Prefab> garbagePrefab;
    float spawnGrabageInterval = 5;
    int32_t maxGarbageAmount = 10;
    // The pieces on the floor, oldest first.
    std::vector<platform::Handle<Garbage>> garbages;
    std::vector<platform::Handle<WatchArea>> garbageAreas;
    std::shared_ptr<const platform::Prefab> garbageEffect;

    // Kept in the player's save at every spawn.
    static platform::DateTime lastGarbageTime();
    static void setLastGarbageTime(platform::DateTime time);

    // Whether the floor fills up at once: more than an hour since the last piece fell.
    static bool RefillDue(platform::DateTime now, platform::DateTime last);

    Garbage* CreateGarbage();
    void CreateGarbages(int amount);
    // The nearest piece, the older one of two as near; none without pieces.
    Garbage* FindNearbyGarbage(const platform::Transform& origin);
    // Removes a listed piece (tap or cleaner) with its effect; others are ignored.
    void RecycleGarbage(Garbage& garb);
    // Another spawn routine besides the one started with the scene.
    void StartSpawnGarbage();

    // The live areas, for leaving guests who stroll there first.
    std::vector<WatchArea*> GarbageAreas() const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    platform::Routine SpawnGarbageRoutine();
    void SpawnStep();
    int32_t Count();

    static inline platform::Handle<GarbageManager> instance_;
};

}  // namespace Vexel
