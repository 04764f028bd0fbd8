#include "ui/BadgeInputs.h"

#include <bit>
#include <string>
#include <utility>

#include "core/BeanManager.h"
#include "platform/GameObject.h"
#include "ui/RedDotNode.h"

namespace Vexel {
namespace {

template <class Map, class Read>
void ReadMap(std::vector<int64_t>& values, std::string& keys, const Map& map, Read read) {
    // Each map's size first, so that entries moving from one map to the next cannot read alike.
    values.push_back(int64_t(map.size()));
    for (const auto& [key, bean] : map) {
        values.push_back(int64_t(key.size()));  // so that the keys' text reads one way only
        keys += key;
        read(bean);
    }
}

}  // namespace

bool BadgeInputs::Changed(const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges,
                          RedDotSystem::RedDot kind) {
    Read(next_, beans, now, badges, kind);
    const bool changed = !read_ || next_ != last_;
    std::swap(next_, last_);
    read_ = true;
    return changed;
}

void BadgeInputs::Read(Reading& into, const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges,
                       RedDotSystem::RedDot kind) const {
    std::vector<int64_t>& values = into.values;
    values.clear();
    into.keys.clear();
    values.insert(values.end(), {beans.GetPlayerSilver(), beans.GetPlayerGold(), beans.GetPlayerPrestige(),
                                 beans.GetUnlockTherapeuticCentre(), beans.GetUnlockPerfumeResearchCentre()});
    if (kind == RedDotSystem::RedDot::Employee) {
        ReadMap(values, into.keys, beans.employeeBeans, [&](const auto& bean) {
            values.push_back(bean.EmployeeLevel());
            values.push_back(bean.CDTime > now);
        });
    } else {
        // Decorations and hairstyles claim each other's levels and letters.
        ReadMap(values, into.keys, beans.AdornBeans, [&](const auto& bean) { values.push_back(bean.AdornLevel()); });
        ReadMap(values, into.keys, beans.HairBeans, [&](const auto& bean) { values.push_back(bean.HairLevel()); });
        ReadMap(values, into.keys, beans.letterBeans, [&](const auto& bean) { values.push_back(bean.getted); });
    }
    // Other kinds' badges and the dead are no business of this pass; the kind is read first, from
    // the badge itself (a dead badge stays in memory until it is freed and leaves the registry).
    for (const RedDotNode* node : badges.GetRedDots()) {
        if (node->RedDotType != kind || !node->IsAlive()) continue;
        values.push_back(int64_t(std::bit_cast<uintptr_t>(node)));
        values.push_back(int64_t(node->Group) << 32 | int64_t(node->MarkersShown() + 1) << 3 |
                         int64_t(node->gameObject().activeSelf()) << 2 | int64_t(node->isShow) << 1 |
                         int64_t(node->IsMainIcon));
    }
}

}  // namespace Vexel
