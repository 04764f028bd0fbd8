#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "core/links/HudLink.h"

namespace platform {
class Transform;
}

namespace Vexel {

class Drop;
class DropCoin;
class DropPrestige;
class DropRareCoin;

// The salon's one drop spawner and collector. Payments fall on the floor as drops; silver coins
// carry the group of their payer, and collecting one coin collects its whole group with one
// rising label. Rewards that never touch the floor are paid with the same feedback.
class CoinThrower : public platform::Component {
public:
    static CoinThrower* Instance() { return instance_; }

    std::shared_ptr<const platform::Prefab> coinPrefab;
    std::shared_ptr<const platform::Prefab> prestigePrefab;
    std::shared_ptr<const platform::Prefab> rareCoinPrefab;
    std::shared_ptr<const platform::Prefab> incomeTextPrefab;
    std::shared_ptr<const platform::Prefab> timeTextPrefab;
    // The panel over the salon that holds the rising labels.
    platform::Handle<platform::GameObject> incomeTextPanel;
    // The silver coins lying on the floor, not yet collected, in the order they were thrown.
    std::vector<platform::Handle<DropCoin>> coins;

    void ThrowCoin(int64_t price, const std::string& group, platform::Vec3 spawnPosition, bool toRigh);
    void ThrowPrestige(int32_t v, platform::Vec3 spawnPosition, bool toRight);
    void ThrowRareCurrency(int32_t v, platform::Vec3 spawnPosition, bool toRight);

    // Collects (or, for the thief, takes away) the whole group of a listed coin, exactly once.
    void RecycleCoin(DropCoin& dropCoin, bool isStolen);
    void RecylePrestige(DropPrestige& drop);
    void RecyleRareCoin(DropRareCoin& drop);
    void CollectDirectFromObject(int64_t income, platform::Transform& anchor);
    void GoldCollectDirectFromObject(int64_t income, platform::Transform& anchor);

    // The drops thrown and still there, in the order they were thrown.
    std::vector<Drop*> ThrownDrops();

    DropCoin* FindNearbyCoin(const platform::Transform& origin);
    DropCoin* FindRandomCoin();
    bool IsCoinGroupExist(const std::string& groupId);
    void CollectCoinGroup(const std::string& groupId);

    void ShowTimeText(platform::Transform& tran, const std::string& timeText);
    // Places an interface rectangle over a world position, as the main camera sees it.
    void AlignRectTransformToWorldObject(platform::Transform& rect, platform::Vec3 position);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void DropGone();
    std::vector<DropCoin*> GroupOf(const std::string& group);
    // Unlists and marks the coins first, so no later tap or walker can credit them again.
    int64_t TakeCoins(const std::vector<DropCoin*>& group);
    void CreditSilver(const std::vector<DropCoin*>& group, int64_t total, platform::Vec3 labelAt);
    // The label, the figure and the jump to the counter of one prestige or gold drop, paid already.
    void CreditDrop(Drop& drop, HudLink::Currency currency, const char* earnedFigure);
    void CollectionJump(Drop& drop, HudLink::Currency currency, bool withSound);
    // The "+N" label rising from where the money came from.
    void ShowIncome(platform::Vec3 at, int64_t amount);
    void ShowLabel(const std::shared_ptr<const platform::Prefab>& prefab, platform::Vec3 at, const std::string& text,
                   double seconds);
    platform::Routine FlyIcons(HudLink::Currency currency, platform::Vec3 from, int count);
    void CollectDirect(HudLink::Currency currency, int64_t income, platform::Transform& anchor);

    static inline CoinThrower* instance_ = nullptr;
    std::vector<platform::Handle<Drop>> thrown_;
};

}  // namespace Vexel
