/*
 * Flattens what the badge rules of one kind depend on into a list of integers and a string of
 * keys, and compares it with the previous such reading. Changed has Read fill the spare reading,
 * compares the two and swaps them. Read in turn asks Claimed for the levels and letters to look
 * up, a list built from the tables and kept until another kind is asked for.
 */
#include "ui/BadgeInputs.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/GameObject.h"
#include "ui/RedDotNode.h"

namespace Vexel {
namespace {

template <class Map, class Read>
void ReadMap(std::vector<int64_t>& values, std::string& keys, const Map& map, Read read) {
    values.push_back(int64_t(map.size()));  // so that a record added and one dropped cannot read alike
    // The keys "1" and "23" join to the same text as "12" and "3"; the lengths 1, 2 against 2, 1
    // keep the two readings apart.
    for (const auto& [key, bean] : map) {
        values.push_back(int64_t(key.size()));  // so that the keys' text reads one way only
        keys += key;
        read(bean);
    }
}

// The claims on levels and letters that the rows of a table make, each once; prestige is read
// with the wallet.
template <class Table>
std::vector<Claim> ClaimsOf(const Table& table) {
    std::vector<Claim> claims;
    for (const auto& group : table)
        for (const auto& row : group.rows)
            for (const Claim& claim : PurchaseTerms::Of(row).claims)
                if (claim.kind != Claim::Kind::Prestige) claims.push_back(claim);
    // Sorting by kind and value brings equal claims together, which unique needs because it drops
    // only neighbours: Hair 5, Letter 2, Hair 5 leaves one Hair 5 and one Letter 2.
    const auto key = [](const Claim& c) { return std::pair(c.kind, int32_t(c.value)); };
    std::ranges::sort(claims, {}, key);
    const auto same = std::ranges::unique(claims, {}, key);
    claims.erase(same.begin(), same.end());
    return claims;
}

// What a claim's judgement reads from the store, read the way the judgement reads it.
int64_t ClaimedValue(const Claim& claim, const BeanManager& beans) {
    const int32_t id = static_cast<int32_t>(claim.value);
    switch (claim.kind) {
        case Claim::Kind::Hair: return beans.GetHairLv(id);
        case Claim::Kind::Letter: return beans.GetHadLetter(id);
        case Claim::Kind::Adorn: return beans.GetAdornLv(id);
        // ClaimsOf leaves prestige out, so Read does not get here; its value is already in the
        // wallet part.
        case Claim::Kind::Prestige: break;
    }
    return 0;
}

}  // namespace

bool BadgeInputs::Changed(const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges,
                          RedDotSystem::RedDot kind) {
    Read(next_, beans, now, badges, kind);
    // The first call has nothing to compare with and reports a change. The new reading replaces
    // the old one either way, so a second call with nothing altered in between returns false.
    const bool changed = !read_ || next_ != last_;
    // Swapping instead of copying leaves the older buffers in next_, where the next Read clears
    // and refills them.
    std::swap(next_, last_);
    read_ = true;
    return changed;
}

const std::vector<Claim>& BadgeInputs::Claimed(RedDotSystem::RedDot kind) {
    // A call for another kind replaces the list, so a reference returned earlier must not be kept
    // across it.
    if (!claimed_ || claimed_->first != kind) {
        const DataManager& data = DataManager::Instance();
        using RedDot = RedDotSystem::RedDot;
        claimed_.emplace(kind, kind == RedDot::Adorn  ? ClaimsOf(data.GetAllAdorns())
                               : kind == RedDot::Hair ? ClaimsOf(data.GetAllHairs())
                                                      : std::vector<Claim>{});  // the staff's steps claim nothing
    }
    return claimed_->second;
}

void BadgeInputs::Read(Reading& into, const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges,
                       RedDotSystem::RedDot kind) {
    std::vector<int64_t>& values = into.values;
    values.clear();
    into.keys.clear();
    values.insert(values.end(), {beans.GetPlayerSilver(), beans.GetPlayerGold(), beans.GetPlayerPrestige(),
                                 beans.GetUnlockTherapeuticCentre(), beans.GetUnlockPerfumeResearchCentre()});
    switch (kind) {
        case RedDotSystem::RedDot::Employee:
            ReadMap(values, into.keys, beans.employeeBeans, [&](const auto& bean) {
                values.push_back(bean.EmployeeLevel());
                // Only whether the cool-down is still running goes in, as 0 or 1. The remaining
                // time would make each reading differ from the last.
                values.push_back(bean.CDTime > now);
            });
            break;
        case RedDotSystem::RedDot::Hair:
            ReadMap(values, into.keys, beans.HairBeans, [&](const auto& bean) { values.push_back(bean.HairLevel()); });
            break;
        default:
            ReadMap(values, into.keys, beans.AdornBeans, [&](const auto& bean) { values.push_back(bean.AdornLevel()); });
            break;
    }
    for (const Claim& claim : Claimed(kind)) values.push_back(ClaimedValue(claim, beans));
    // A dead badge stays in memory until it is freed and leaves the registry.
    for (const RedDotNode* node : badges.GetRedDots(kind)) {
        if (!node->IsAlive()) continue;
        // The address tells apart two badges that are otherwise in the same state.
        values.push_back(int64_t(std::bit_cast<uintptr_t>(node)));
        // Packs the badge's state into one number: group from bit 32, markers from bit 3, three
        // flags below. The 1 added to the markers lets -1 pack as 0 instead of setting the bits
        // above it. One marker, row on, dot shown and no main icon give 16 + 4 + 2 = 22 in the low
        // half.
        values.push_back(int64_t(node->Group) << 32 | int64_t(node->MarkersShown() + 1) << 3 |
                         int64_t(node->gameObject().activeSelf()) << 2 | int64_t(node->isShow) << 1 |
                         int64_t(node->IsMainIcon));
    }
}

}  // namespace Vexel
