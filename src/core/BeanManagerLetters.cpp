// Letters and the postman's pocket.
#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"
#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "platform/Engine.h"

namespace Vexel {

// Unlike GetHadLetter and SetHadLetter, an unknown id throws here, so the returned reference is
// bound to a stored bean.
LetterBean& BeanManager::GetAllLetterBean(int32_t id) {
    LetterBean* bean = letterBeans.Find(id);
    if (bean == nullptr) throw NotFoundKeyException(std::to_string(id) + " not found in letterbean");
    return *bean;
}

std::vector<int32_t> BeanManager::GetHadLetterID() const {
    std::vector<int32_t> ids;
    for (const auto& [key, bean] : letterBeans)
        if (bean.getted) ids.push_back(bean.id);
    return ids;
}

std::vector<int32_t> BeanManager::GetNotHadLetterID() const {
    std::vector<int32_t> ids;
    for (const auto& [key, bean] : letterBeans)
        if (!bean.getted) ids.push_back(bean.id);
    return ids;
}

// An unknown id reads as not had; no exception is raised.
bool BeanManager::GetHadLetter(int32_t id) const {
    const LetterBean* bean = letterBeans.Find(id);
    return bean != nullptr && bean->getted;
}

// An unknown id is ignored. The flag is saved before the notification goes out, so listeners run
// after SaveLetterBean. A letter already had is saved and announced again.
void BeanManager::SetHadLetter(int32_t id) {
    LetterBean* bean = letterBeans.Find(id);
    if (bean == nullptr) return;
    bean->getted = true;
    SaveLetterBean();
    GameEvents::Notification(Notify::Letter, NotifyBody("letterBean", bean));
}

// Picks among the letters not had yet. A pocket that splits into fewer than three parts carries no
// goods and draws from letters with no claim or one claim; otherwise only letters claiming exactly
// the pocket text qualify. The result is nullptr when there is no candidate or when the last roll
// fails.
const Letter* BeanManager::RandomLetter(const std::string& pocket) const {
    const DataManager& data = DataManager::Instance();
    platform::RandomSource& random = platform::Engine::Current().random();
    const bool goods = TextList::Split(pocket).size() >= 3;
    std::vector<const Letter*> free, oneClaim, twoClaims;
    for (int32_t id : GetNotHadLetterID()) {
        const Letter& row = data.GetLetter(id);
        // "-1" marks an unused claim, and the two comparisons add up as 0 or 1: claims "-1" and
        // "-1" give 0, one real claim gives 1.
        const int claims = (row.ProductClaim1 != "-1") + (row.ProductClaim2 != "-1");
        (claims == 0 ? free : claims == 1 ? oneClaim : twoClaims).push_back(&row);
    }
    const Letter* chosen = nullptr;
    int32_t odds = 0;
    if (!goods) {
        std::vector<const Letter*> pool = free;
        pool.insert(pool.end(), oneClaim.begin(), oneClaim.end());
        CollectionExtensions::Shuffle(pool);
        if (pool.empty()) return nullptr;
        chosen = pool[size_t(random.Range(0, int(pool.size())))];
        // Without goods the odds belong to the unused claim: a letter whose first claim is "-1"
        // takes Odd1, one with only its first claim filled takes Odd2.
        odds = chosen->ProductClaim1 == "-1" ? chosen->Odd1 : chosen->Odd2;
    } else {
        std::vector<const Letter*> pool = twoClaims;
        pool.insert(pool.end(), oneClaim.begin(), oneClaim.end());
        CollectionExtensions::Shuffle(pool);
        std::vector<const Letter*> first, second;
        for (const Letter* row : pool) {
            // A row with both claims equal to the pocket lands in the first list only, so it is
            // never a candidate twice.
            if (row->ProductClaim1 == pocket) first.push_back(row);
            else if (row->ProductClaim2 == pocket) second.push_back(row);
        }
        // The coin is tossed only when both lists have rows: an odd roll such as 37 takes the
        // second list, an even one the first. With one list empty the other is used without a
        // draw.
        const bool useSecond = !second.empty() && (first.empty() || random.Range(0, 100) % 2 == 1);
        if (first.empty() && second.empty()) return nullptr;
        const std::vector<const Letter*>& list = useSecond ? second : first;
        chosen = list[size_t(random.Range(0, int(list.size())))];
        odds = useSecond ? chosen->Odd2 : chosen->Odd1;
    }
    // The roll runs from 0 to 99 and passes when it is not above the odds: with odds 30, a roll of
    // 30 delivers the letter and 31 gives nullptr.
    return random.Range(0, 100) > odds ? nullptr : chosen;
}

void BeanManager::SetPostManWorkTime(platform::DateTime time) {
    postManWork = time;
    SavePostManBean();
    GameEvents::Notification(Notify::PostMan, NotifyBody("postmanwork", time));
}

// Stored at once but, unlike the work time, not announced to listeners.
void BeanManager::SetPostManPocket(const std::string& pocket) {
    postManPocket = pocket;
    SavePostManBean();
}

void BeanManager::ClearPostManPocket() { SetPostManPocket("empty"); }

}  // namespace Vexel
