// The bag, the display shelf, perfumes, spices and the spice shop.
#include <algorithm>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"
#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "platform/Engine.h"

namespace Vexel {

// An item is identified by group and level together, so the same group at two levels has two
// records. Throws when the pair is absent; it does not create a record.
BagBean& BeanBaseManager::GetBagBean(int32_t group, int32_t level) {
    auto found = std::ranges::find_if(
        bagBeans, [&](const BagBean& bean) { return bean.ItemGroup == group && bean.ItemLv == level; });
    if (found == bagBeans.end())
        throw NotFoundKeyException("gourp: " + std::to_string(group) + " level " + std::to_string(level) +
                                   " not found in BagBean");
    return *found;
}

int32_t BeanBaseManager::GetBagBeanNum(int32_t group, int32_t level) { return GetBagBean(group, level).Number; }

// Either applies the whole count or changes nothing and returns false. A negative count takes
// items out; an unknown item throws.
bool BeanBaseManager::AddBagBeanNum(int32_t group, int32_t level, int32_t count, int32_t source) {
    BagBean& bean = GetBagBean(group, level);
    // Refuses to take more than there is: with 2 in the bag, a count of -3 compares 2 with 3 and
    // fails. Widening before the negation matters, since the lowest int32_t has no positive
    // counterpart in 32 bits.
    if (count < 0 && bean.Number < -int64_t(count)) return false;
    // Units above the cap would be lost; the caller keeps what it wanted to put in.
    if (int64_t(bean.Number) + count > bean.MaxNum) return false;
    bean.ProducingArea = source;
    bean.Number += count;
    SaveBagBean();
    return true;
}

bool BeanBaseManager::AddBagBeanNumByProduct(int32_t group, int32_t level, int32_t count) {
    // Read before the addition because the event carries the old count: going from 4 to 5 sends
    // "4".
    const int32_t before = GetBagBean(group, level).Number;
    if (!AddBagBeanNum(group, level, count, 1)) return false;
    // Counts a product made, so only an addition that happened.
    GameEvents::DataModify(Bean::Bag, std::to_string(before));
    return true;
}

// Returns null for an empty slot. The pointer goes into a vector, so adding or erasing a product
// can invalidate it.
ProductBean* BeanBaseManager::FindShelfSlot(int32_t slot) {
    auto found = std::ranges::find(productBeans, slot, &ProductBean::posIdx);
    return found == productBeans.end() ? nullptr : &*found;
}

bool BeanBaseManager::AddProductToPlatform(int32_t slot, const Product& product) {
    // One product per slot and three on the shelf in total. Refusing an occupied slot keeps slot
    // numbers unique, which the lookups by slot rely on.
    if (FindShelfSlot(slot) != nullptr || productBeans.size() >= 3) return false;
    productBeans.push_back(ProductBean{slot, 0, product});
    SaveProductBean();
    return true;
}

// Takes the new total of uses and returns whether the product still has some left. With a maximum
// of 3, a total of 2 keeps it and returns true, while 3 removes it and returns false. An empty
// slot also returns false.
bool BeanBaseManager::SettleShelfUse(int32_t slot, int32_t usedNum, int32_t maxUsedNum) {
    ProductBean* bean = FindShelfSlot(slot);
    if (bean == nullptr) return false;
    bean->usedNum = usedNum;
    const bool left = usedNum < maxUsedNum;
    // The record pointer is no longer valid after this erase, so the result is worked out
    // beforehand.
    if (!left) std::erase_if(productBeans, [slot](const ProductBean& b) { return b.posIdx == slot; });
    // Stored at once, so a used-up product cannot come back to the shelf after a crash.
    SaveProductBean();
    return left;
}

// Here count is the new total; in AddProductUsedNum it is added to the uses so far.
bool BeanBaseManager::SetProductUsedNum(int32_t slot, int32_t count, int32_t maxUsedNum) {
    return SettleShelfUse(slot, count, maxUsedNum);
}

bool BeanBaseManager::AddProductUsedNum(int32_t slot, int32_t count, int32_t maxUsedNum) {
    const ProductBean* bean = FindShelfSlot(slot);
    return bean != nullptr && SettleShelfUse(slot, bean->usedNum + count, maxUsedNum);
}

// An empty slot gives -1, which keeps it apart from a product that has not been used yet, at 0.
int32_t BeanBaseManager::GetProductUsedNum(int32_t slot) const {
    auto found = std::ranges::find(productBeans, slot, &ProductBean::posIdx);
    return found == productBeans.end() ? -1 : found->usedNum;
}

// Returns true even when the slot was already empty.
bool BeanBaseManager::RemoveProductInPlatform(int32_t slot) {
    std::erase_if(productBeans, [slot](const ProductBean& bean) { return bean.posIdx == slot; });
    SaveProductBean();
    return true;
}

PerfumeBean& BeanManager::GetPerfumeBean(int32_t id) {
    PerfumeBean* bean = perfumeBean.Find(id);
    if (bean == nullptr) throw NotFoundKeyException("perfume bean not find by id: " + std::to_string(id));
    return *bean;
}

bool BeanManager::GetPerfumeGetted(int32_t id) { return GetPerfumeBean(id).getted; }

void BeanManager::SetPerfumeGetted(int32_t id) { GetPerfumeBean(id).getted = true; }

// Like AddBagBeanNum, it refuses to go below zero, but there is no upper cap. Any accepted change,
// even a count of 0, marks the perfume as obtained.
bool BeanManager::AddPerfumeNum(int32_t id, int32_t count) {
    PerfumeBean& bean = GetPerfumeBean(id);
    if (count < 0 && bean.num < -int64_t(count)) return false;
    bean.num += count;
    bean.getted = true;
    SavePerfumeBean();
    GameEvents::DataModify(Bean::Perfume, std::to_string(bean.num));
    return true;
}

SpicesBean& BeanManager::GetSpicesBean(int32_t id) {
    SpicesBean* bean = spicesBean.Find(id);
    if (bean == nullptr) throw NotFoundKeyException("spices bean not find by id: " + std::to_string(id));
    return *bean;
}

// Follows the rules of AddPerfumeNum and then checks which perfumes the spice makes known. The
// event carries the new count.
bool BeanManager::AddSpicesNum(int32_t id, int32_t count) {
    SpicesBean& bean = GetSpicesBean(id);
    if (count < 0 && bean.num < -int64_t(count)) return false;
    bean.num += count;
    bean.getted = true;
    // Must come after getted is set, or the spice just obtained would not count towards its
    // formulas.
    CheckIn();
    SaveSpicesBean();
    GameEvents::DataModify(Bean::Spices, std::to_string(bean.num));
    return true;
}

void BeanManager::CheckIn() {
    for (const Perfume& row : DataManager::Instance().GetAllPerfumes()) {
        // A formula of "-1" lists no spices, so such a perfume never becomes known this way.
        if (row.SpicesID == "-1") continue;
        PerfumeBean* perfume = perfumeBean.Find(row.ID);
        if (perfume == nullptr || perfume->getted) continue;
        const std::vector<int> spices = TextList::Ints(row.SpicesID);
        // Needs every listed spice to have been obtained at some time, not to be in stock. For
        // spices 3 and 5, having obtained only 3 is not enough, but having used up both still
        // counts. A listed spice without a record counts as not obtained.
        const bool known = std::ranges::all_of(spices, [this](int id) {
            const SpicesBean* spice = spicesBean.Find(id);
            return spice != nullptr && spice->getted;
        });
        if (known) SetPerfumeGetted(row.ID);
    }
}

void BeanManager::SetSpicesShopResetTime() {
    resetTime = Now().AddMinutes(30);
    SaveSpicesShopBean();
}

// Replaces all offers with six new ones, in slots 0 to 5, each starting as not bought. Each slot
// makes its own draw, so one spice may appear in several slots.
void BeanManager::ReSetSpicesShop() {
    const DataManager& data = DataManager::Instance();
    platform::RandomSource& random = platform::Engine::Current().random();
    spicesShopBeans.clear();
    for (int32_t slot = 0; slot < 6; ++slot)
        spicesShopBeans.push_back(SpicesShopBean{slot, data.GetSpicesOdd(random.Range(0, 10000)).ID, 1, false});
    // Also saves, so the new offers and their reset time are written together and need no separate
    // save here.
    SetSpicesShopResetTime();
}

// Never returns, which is why the callers can use their search result straight after the check.
void BeanManager::ShopOfferMissing(int32_t id) const {
    throw NotFoundKeyException("ID: " + std::to_string(id) + " not find in current time " + Now().ToText() +
                               " on SpicesShop");
}

// Searches by spice id, while SetBuySpices searches by slot; mixing up the two numbers would hit
// another offer or throw.
bool BeanManager::GetBuySpices(int32_t id) const {
    auto found = std::ranges::find(spicesShopBeans, id, &SpicesShopBean::id);
    if (found == spicesShopBeans.end()) ShopOfferMissing(id);
    return found->buyed;
}

// Only marks the offer as bought and saves it; adding the spice itself is a separate call to
// AddSpicesNum.
void BeanManager::SetBuySpices(int32_t slot) {
    auto found = std::ranges::find(spicesShopBeans, slot, &SpicesShopBean::idx);
    if (found == spicesShopBeans.end()) ShopOfferMissing(slot);
    found->buyed = true;
    SaveSpicesShopBean();
}

}  // namespace Vexel
