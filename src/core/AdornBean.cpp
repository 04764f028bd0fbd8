/*
 * Gives the decoration record its table of named fields and the one setter that announces a new
 * level.
 */
#include "core/AdornBean.h"

#include <string>

#include "core/GameEvents.h"

namespace Vexel {

std::span<const RecordField<AdornBean::Adorn>> AdornBean::Adorn::Fields() {
    // The level goes through a getter and setter because its member is private; the other fields
    // are reached directly.
    static const RecordField<Adorn> fields[] = {
        {"AdornGroup", &Adorn::AdornGroup},
        {"AdornLevel", Property<Adorn, int32_t>{&Adorn::AdornLevel, &Adorn::SetAdornLevel}},
        {"UsedCount", &Adorn::UsedCount},
        {"ProductTime", &Adorn::ProductTime},
        {"ParyAdCount", &Adorn::ParyAdCount},
        {"ParyFreeCd", &Adorn::ParyFreeCd},
        {"ParyTime", &Adorn::ParyTime},
        {"AdVidwCount", &Adorn::AdVidwCount},
    };
    return fields;
}

void AdornBean::Adorn::SetAdornLevel(int32_t level) {
    adornLevel_ = level;
    // Raised after the level is stored, so a listener reads the new one, and also when the level
    // is unchanged.
    GameEvents::DataModify(Bean::Adorn, std::to_string(AdornGroup) + "," + std::to_string(level));
}

AdornBean::AdornBean(int32_t group, int32_t level) {
    AdornEntity.SetAdornLevel(level);
    AdornEntity.UsedCount = 0;
    AdornEntity.AdornGroup = group;
}

}  // namespace Vexel
