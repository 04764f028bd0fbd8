/*
 * Throws coins, prestige and gold into the scene and pays them out when they are collected. Coins
 * are taken as whole groups: they leave the coins list, their sum is credited at once, and only
 * then does each one jump, send an icon to the HUD and get destroyed. Prestige and gold drops are
 * paid singly through CreditDrop, and direct income skips the drops and only flies icons. Handles
 * are weak, so both lists are pruned before they are read.
 */
#include "world/CoinThrower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/Saturating.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Text.h"
#include "core/SDK.h"
#include "core/SoundManager.h"
#include "core/config/TextNumber.h"
#include "world/DropCoin.h"
#include "world/DropPrestige.h"
#include "world/DropRareCoin.h"
#include "world/NearestTo.h"

namespace Vexel {

namespace {

constexpr double JumpSeconds = 0.7;

platform::Vec2 RandomInsideUnitCircle(platform::RandomSource& random) {
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc. A draw of 0.25 gives radius 0.5, so a
    // quarter of the points fall in the inner half, which is a quarter of the area.
    const float radius = std::sqrt(random.Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

platform::Vec2 JumpDirection(bool toRight) { return toRight ? platform::Vec2{1, 0} : platform::Vec2{-1, 0}; }

// The analytics source of a coin group: the special groups by name, a seat by its decoration's
// name; a group without a decoration row is reported by its own text.
std::string CoinSource(const std::string& group) {
    if (group == "billionaire" || group == "fuwuyuanxiaofei") return group;
    try {
        // A group that is no number, a lookup that throws and a null row all end at the group's
        // own text below, so reporting never stops a payout.
        if (const Adorn* row = DataManager::Instance().GetAdorn(TextNumber::ParseInt32(group), 1)) return row->Name;
    } catch (const std::exception&) {
    }
    return group;
}

}  // namespace

void CoinThrower::LoadFields(platform::FieldReader& fields) {
    fields.ReadPrefab("coinPrefab", coinPrefab);
    fields.ReadPrefab("prestigePrefab", prestigePrefab);
    fields.ReadPrefab("rareCoinPrefab", rareCoinPrefab);
    fields.ReadPrefab("incomeTextPrefab", incomeTextPrefab);
    fields.ReadPrefab("timeTextPrefab", timeTextPrefab);
    fields.ReadObject("incomeTextPanel", incomeTextPanel);
}

void CoinThrower::OnCreate() {
    instance_ = this;
    coins.clear();
}

void CoinThrower::OnDestroy() {
    // A newer thrower may have taken the place already; its pointer must survive the end of the
    // old one.
    if (instance_ == this) instance_ = nullptr;
}

void CoinThrower::ThrowCoin(int64_t price, const std::string& group, platform::Vec3 spawnPosition, bool toRigh) {
    if (!coinPrefab) return;
    auto* coin = engine().Instantiate(*coinPrefab, &gameObject()).GetComponent<DropCoin>();
    // A template that is not set is skipped quietly, but one without its drop component is a data
    // error and stops here.
    if (!coin) throw std::logic_error("the coin template has no DropCoin");
    coin->Init(price, group, spawnPosition, JumpDirection(toRigh));
    // Listed twice on purpose: coins holds what can still be collected, while thrown_ keeps every
    // kind of drop until its object is gone, including drops already paid and still jumping.
    coins.emplace_back(coin);
    thrown_.emplace_back(coin);
    platform::RunStats::Count(engine(), "coinsDropped");
    platform::RunStats::Count(engine(), "silverDropped", price);
}

void CoinThrower::ThrowPrestige(int32_t v, platform::Vec3 spawnPosition, bool toRight) {
    if (!prestigePrefab) return;
    auto* drop = engine().Instantiate(*prestigePrefab, &gameObject()).GetComponent<DropPrestige>();
    if (!drop) throw std::logic_error("the prestige template has no DropPrestige");
    drop->Init(v, spawnPosition, JumpDirection(toRight));
    thrown_.emplace_back(drop);
}

void CoinThrower::ThrowRareCurrency(int32_t v, platform::Vec3 spawnPosition, bool toRight) {
    if (!rareCoinPrefab) return;
    auto* drop = engine().Instantiate(*rareCoinPrefab, &gameObject()).GetComponent<DropRareCoin>();
    if (!drop) throw std::logic_error("the gold template has no DropRareCoin");
    drop->Init(v, spawnPosition, JumpDirection(toRight));
    thrown_.emplace_back(drop);
}

std::vector<Drop*> CoinThrower::ThrownDrops() {
    std::erase_if(thrown_, [](const platform::Handle<Drop>& drop) { return !drop; });
    std::vector<Drop*> drops;
    for (const auto& drop : thrown_) drops.push_back(drop.Get());
    // Plain pointers, good only until the drops are destroyed, so use them at once and do not
    // store them.
    return drops;
}

void CoinThrower::DropGone() {
    std::erase_if(coins, [](const platform::Handle<DropCoin>& coin) { return !coin; });
}

std::vector<DropCoin*> CoinThrower::GroupOf(const std::string& group) {
    // Must come first, because the loop reads through each handle and a dead one has no coin
    // behind it.
    DropGone();
    std::vector<DropCoin*> set;
    for (auto& coin : coins)
        if (coin->group == group) set.push_back(coin.Get());
    return set;
}

int64_t CoinThrower::TakeCoins(const std::vector<DropCoin*>& group) {
    int64_t total = 0;
    for (DropCoin* coin : group) {
        coin->isCollected = true;
        // Taken off the list while the object still lives, so a second tap during the jump finds
        // no group and pays nothing. The caller's vector is a separate copy, which makes erasing
        // here harmless to the loop.
        std::erase_if(coins, [coin](const platform::Handle<DropCoin>& listed) { return listed == coin; });
        // A sum beyond the range stops at the limit instead of wrapping to a negative amount.
        total = SaturatingAdd(total, coin->Price);
    }
    return total;
}

void CoinThrower::RecycleCoin(DropCoin& dropCoin, bool isStolen) {
    DropGone();
    // A coin that is no longer listed was already taken, perhaps along with another coin of its
    // group, and must not be paid again.
    if (std::none_of(coins.begin(), coins.end(), [&](const auto& coin) { return coin == &dropCoin; })) return;
    std::vector<DropCoin*> group = GroupOf(dropCoin.group);
    if (isStolen) {
        TakeCoins(group);
        // Stolen coins vanish without a jump, a label, a credit or an analytics report; only the
        // run figure records them.
        for (auto it = group.rbegin(); it != group.rend(); ++it) engine().Destroy((*it)->gameObject());
        platform::RunStats::Count(engine(), "coinsStolen", int64_t(group.size()));
        return;
    }
    const std::string source = dropCoin.group;
    // Read before the coins start to jump, so the label rises from where the touched coin lay.
    const platform::Vec3 labelAt = dropCoin.transform().position();
    const int64_t total = TakeCoins(group);
    CreditSilver(group, total, labelAt);
    // The balance received the full total; only the reported figure is cut to 32 bits.
    // CollectCoinGroup pays the same way but sends no report.
    SDK::gt_get_coins("silver", CoinSource(source), ClampToInt32(total));
}

void CoinThrower::CollectCoinGroup(const std::string& groupId) {
    std::vector<DropCoin*> group = GroupOf(groupId);
    if (group.empty()) return;
    // The list keeps the order of throwing, so the label appears at the oldest coin left in the
    // group.
    const platform::Vec3 labelAt = group.front()->transform().position();
    CreditSilver(group, TakeCoins(group), labelAt);
}

void CoinThrower::CreditSilver(const std::vector<DropCoin*>& group, int64_t total, platform::Vec3 labelAt) {
    // Paid now and not when the jump ends, so a scene that closes halfway costs the player
    // nothing.
    BeanManager::Instance()->AddPlayerSilver(total);
    platform::RunStats::Count(engine(), "coinsCollected", int64_t(group.size()));
    platform::RunStats::Count(engine(), "silverEarned", total);
    ShowIncome(labelAt, total);
    // One label stands for the whole sum, but every coin jumps, sounds and sends its icon by
    // itself.
    for (auto it = group.rbegin(); it != group.rend(); ++it) CollectionJump(**it, HudLink::Currency::Silver, true);
}

bool CoinThrower::IsCoinGroupExist(const std::string& groupId) { return !GroupOf(groupId).empty(); }

void CoinThrower::CollectionJump(Drop& drop, HudLink::Currency currency, bool withSound) {
    const platform::Vec2 offset = RandomInsideUnitCircle(engine().random());
    // The jump may end after the drop is gone, so the callback holds a weak handle and checks it.
    // It does not capture the thrower either, and reaches the engine through the drop.
    platform::Handle<platform::GameObject> dropObject = drop.gameObject();
    platform::ObjectTweens::Jump(drop.transform(), platform::Vec3(offset, 0), 0.5f, 2, JumpSeconds)
        .SetRelative()
        .OnComplete([dropObject, currency, withSound] {
            if (!dropObject) return;
            auto* sound = SoundManager::Instance();
            if (withSound && sound) sound->PlaySound("Silver");
            // The icon starts from where the jump ended, so the position is read here, before the
            // object is destroyed.
            HudLink::Get().FlyCurrencyIcon(currency, dropObject->transform().position());
            dropObject->engine().Destroy(*dropObject);
        });
}

void CoinThrower::RecylePrestige(DropPrestige& drop) {
    BeanManager::Instance()->AddPlayerPrestige(drop.Price);
    CreditDrop(drop, HudLink::Currency::Prestige, "prestigeEarned");
}

void CoinThrower::RecyleRareCoin(DropRareCoin& drop) {
    BeanManager::Instance()->AddPlayerGold(drop.Price);
    CreditDrop(drop, HudLink::Currency::Gold, "goldEarned");
}

void CoinThrower::CreditDrop(Drop& drop, HudLink::Currency currency, const char* earnedFigure) {
    platform::RunStats::Count(engine(), earnedFigure, drop.Price);
    ShowIncome(drop.transform().position(), drop.Price);
    // The object lives on for JumpSeconds after it is paid, and ThrownDrops still returns it; this
    // mark tells it from a drop that is waiting to be collected.
    drop.isCollected = true;
    CollectionJump(drop, currency, false);
}

void CoinThrower::CollectDirectFromObject(int64_t income, platform::Transform& anchor) {
    BeanManager::Instance()->AddPlayerSilver(income);
    CollectDirect(HudLink::Currency::Silver, income, anchor);
}

void CoinThrower::GoldCollectDirectFromObject(int64_t income, platform::Transform& anchor) {
    BeanManager::Instance()->AddPlayerGold(income);
    CollectDirect(HudLink::Currency::Gold, income, anchor);
}

void CoinThrower::CollectDirect(HudLink::Currency currency, int64_t income, platform::Transform& anchor) {
    // Copied out, because FlyIcons goes on running after this call and the anchor may be gone by
    // then.
    const platform::Vec3 from = anchor.position();
    ShowIncome(from, income);
    // One icon per full thousand, held between 5 and 15: 3200 gives 5, 8000 gives 8 and 50000
    // gives 15. The amount paid does not depend on it.
    const int count = int(std::clamp(float(income / 1000), 5.0f, 15.0f));
    StartRoutine(FlyIcons(currency, from, count));
}

platform::Routine CoinThrower::FlyIcons(HudLink::Currency currency, platform::Vec3 from, int count) {
    for (int i = 0; i < count; ++i) {
        // The first icon leaves at once and the wait falls between icons, so 15 of them take 1.4
        // seconds.
        if (i > 0) co_await platform::WaitSeconds{0.1};
        if (auto* sound = SoundManager::Instance()) sound->PlaySound("Silver");
        HudLink::Get().FlyCurrencyIcon(currency, from);
    }
}

DropCoin* CoinThrower::FindNearbyCoin(const platform::Transform& origin) {
    // Collected coins have left the list, so a coin that is already jumping is never picked.
    DropGone();
    return NearestTo(coins, origin.position().xy());
}

DropCoin* CoinThrower::FindRandomCoin() {
    DropGone();
    const std::vector<platform::Handle<DropCoin>> listed = coins;
    return CollectionExtensions::Random(listed).Get();
}

void CoinThrower::ShowTimeText(platform::Transform& tran, const std::string& timeText) {
    ShowLabel(timeTextPrefab, tran.position(), timeText, 3);
}

void CoinThrower::ShowIncome(platform::Vec3 at, int64_t amount) {
    // Built in steps: GCC 12 misreads `"+" + std::to_string(...)` as an overlapping copy.
    std::string text = "+";
    text += std::to_string(amount);
    ShowLabel(incomeTextPrefab, at, text, 3);
}

void CoinThrower::ShowLabel(const std::shared_ptr<const platform::Prefab>& prefab, platform::Vec3 at,
                            const std::string& text, double seconds) {
    // Callers credit before they show, so without a prefab or panel only the label is lost.
    if (!prefab || !incomeTextPanel) return;
    platform::GameObject& label = engine().Instantiate(*prefab, incomeTextPanel.Get());
    AlignRectTransformToWorldObject(label.transform(), at);
    if (auto* labelText = label.GetComponent<platform::Text>()) labelText->text = text;
    platform::Handle<platform::GameObject> labelObject = label;
    // Rises from its aligned place over the whole time given and is then destroyed, unless its
    // panel took it away earlier.
    platform::ObjectTweens::LocalMoveY(label.transform(), 50, seconds).SetRelative().OnComplete([labelObject] {
        if (labelObject) labelObject->engine().Destroy(*labelObject);
    });
}

void CoinThrower::AlignRectTransformToWorldObject(platform::Transform& rect, platform::Vec3 position) {
    const platform::Camera* camera = platform::Camera::Main(engine());
    if (!camera) {
        rect.SetPosition(position);
        return;
    }
    const platform::Vec3 screen = camera->WorldToScreenPoint(position);
    // The label keeps its own plane: the world point goes to the screen and back at the label's
    // distance from the camera. With the camera at z -10 and the label at 90 the depth is 100,
    // which for a camera looking along z lands on 90 again.
    const float depth = rect.position().z - camera->transform().position().z;
    rect.SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

}  // namespace Vexel
