// The wallet, the tip-desk values and paying for something in one step.
#include "core/BeanBaseManager.h"
#include "core/Saturating.h"
#include "core/links/AchievementLink.h"

namespace Vexel {

// Only a deduction can be refused. With a balance of 50, -50 is allowed and leaves 0, while -80
// would leave -30 and is refused.
bool BeanBaseManager::Refused(int64_t amount, int64_t balance) const { return amount < 0 && balance + amount < 0; }

// Shared path of the three currencies; an id other than gold or prestige is treated as silver. A
// refusal returns before anything is stored, counted or announced.
bool BeanBaseManager::AddAmount(Bean id, int64_t amount) {
    const int64_t balance = id == Bean::PlayerGold       ? Currency.PlayerGold()
                            : id == Bean::PlayerPrestige ? Currency.PlayerPrestige()
                                                         : Currency.PlayerSilver();
    // balance >= 0, so balance + amount cannot overflow for a negative amount.
    if (Refused(amount, balance)) return false;
    const int64_t next = SaturatingAdd(balance, amount);
    {
        // Stored first and announced last: a failing listener cannot leave the balance unsaved.
        platform::PreferenceTransaction transaction(store_);
        // The wallet is written as a whole: the changed currency takes the new balance, and the
        // other two repeat their values from memory, which has not been updated yet.
        WriteWallet(id == Bean::PlayerGold ? next : Currency.PlayerGold(),
                    id == Bean::PlayerPrestige ? next : Currency.PlayerPrestige(),
                    id == Bean::PlayerSilver ? next : Currency.PlayerSilver());
        // Spending does not count, only gains do. The -1 means no customer group, so daily tasks
        // tied to a particular one do not advance.
        if (amount > 0 && id == Bean::PlayerSilver) {
            AchievementLink::Get().UpdateAchieve("100", amount);
            AddDailyTaskFinishValue(5, amount, -1);
        }
        if (amount > 0 && id == Bean::PlayerPrestige) AchievementLink::Get().UpdateAchieve("200", amount);
        transaction.Commit();
    }
    // The setters raise the change event, hence their place after the commit.
    if (id == Bean::PlayerGold) Currency.SetPlayerGold(next);
    else if (id == Bean::PlayerPrestige) Currency.SetPlayerPrestige(next);
    else Currency.SetPlayerSilver(next);
    return true;
}

bool BeanBaseManager::AddPlayerSilver(int64_t amount) { return AddAmount(Bean::PlayerSilver, amount); }

bool BeanBaseManager::AddPlayerGold(int64_t amount) { return AddAmount(Bean::PlayerGold, amount); }

bool BeanBaseManager::AddPlayerPrestige(int64_t amount) { return AddAmount(Bean::PlayerPrestige, amount); }

// An unknown type returns false, which a caller cannot tell from too small a balance.
bool BeanBaseManager::AddPlayerCurrency(int32_t type, int64_t amount) {
    switch (type) {
        case 0: return AddPlayerSilver(amount);
        case 1: return AddPlayerGold(amount);
        case 2: return AddPlayerPrestige(amount);
        default: return false;
    }
}

// Takes the price first, then runs receive, and commits only if that returns true. With 100 silver
// and a price of 30, receive sees 70; if it returns false or throws, the balance in memory goes
// back to 100. A price of 0 is valid and still runs receive.
bool BeanBaseManager::PayAnd(int32_t currencyType, int64_t price, const std::function<bool()>& receive) {
    // A negative price would become a gain once negated below.
    if (price < 0 || currencyType < 0 || currencyType > 2) return false;
    // Copied before the payment, so refund also undoes wallet changes made inside receive.
    const Vexel::Currency before = Currency;
    // Nothing of a refused or failed purchase reaches storage; memory is put back to match it.
    const auto refund = [&] {
        // Each setter raises a change event, so only the amounts that differ are set back.
        if (Currency.PlayerSilver() != before.PlayerSilver()) Currency.SetPlayerSilver(before.PlayerSilver());
        if (Currency.PlayerGold() != before.PlayerGold()) Currency.SetPlayerGold(before.PlayerGold());
        if (Currency.PlayerPrestige() != before.PlayerPrestige()) Currency.SetPlayerPrestige(before.PlayerPrestige());
    };
    // Opened before the payment so that AddAmount's own transaction runs inside this one; every
    // return without Commit abandons the purchase.
    platform::PreferenceTransaction transaction(store_);
    if (!AddPlayerCurrency(currencyType, -price)) return false;
    bool received = false;
    try {
        received = receive();
    } catch (...) {
        refund();
        throw;
    }
    if (!received) {
        refund();
        return false;
    }
    transaction.Commit();
    return true;
}

// Read from storage on each call, with 0 as the default; unlike the wallet, no copy is held in
// Currency.
int64_t BeanBaseManager::TipBalance() { return reader_.Amount("TipBalance", 0); }

void BeanBaseManager::SetTipBalance(int64_t balance) { store_.SetString("TipBalance", std::to_string(balance)); }

platform::DateTime BeanBaseManager::TipTimestamp() {
    // One reading of the clock gives both arguments the same day, even if midnight passes during
    // the call.
    const platform::DateTime today = Now().Date();
    return reader_.Date("TipTimestamp", today, today);
}

void BeanBaseManager::SetTipTimestamp(platform::DateTime time) { store_.SetString("TipTimestamp", time.ToText()); }

platform::DateTime BeanBaseManager::LastGarbageSpawnTime() {
    // Read once, so both uses below refer to the same moment.
    const platform::DateTime now = Now();
    return reader_.Date("LastGarbageSpawnTime", now, std::nullopt, now);
}

void BeanBaseManager::SetLastGarbageSpawnTime(platform::DateTime time) {
    store_.SetString("LastGarbageSpawnTime", time.ToText());
}

}  // namespace Vexel
