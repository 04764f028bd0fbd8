/*
 * Lists the JSON members of a hair record and announces every level written, whether by the
 * constructor or by RecordJson::Read.
 */
#include "core/HairBean.h"

#include <string>

#include "core/GameEvents.h"

namespace Vexel {

std::span<const RecordField<HairBean::Hair>> HairBean::Hair::Fields() {
    static const RecordField<Hair> fields[] = {
        {"HairGroup", &Hair::HairGroup},
        {"HairLevel", Property<Hair, int32_t>{&Hair::HairLevel, &Hair::SetHairLevel}},
    };
    return fields;
}

void HairBean::Hair::SetHairLevel(int32_t level) {
    // Stored before the event is raised, so a handler reading the level sees the new one.
    hairLevel_ = level;
    GameEvents::DataModify(Bean::Hair, std::to_string(HairGroup) + "," + std::to_string(level));
}

HairBean::HairBean(int32_t group, int32_t level) {
    // Set first because the setter puts the group in its event: group 2, level 3 sends "2,3".
    HairEntity.HairGroup = group;
    HairEntity.SetHairLevel(level);
}

}  // namespace Vexel
