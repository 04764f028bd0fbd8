/*
 * Ties the JSON names of a comment set to its fields for JsonTable.
 */
#include "core/config/BulletBubble.h"

namespace Vexel {

std::span<const RowField<BulletBubble>> BulletBubble::Fields() {
    // Names are compared as spelt: "Dailog1" here matches only a JSON member spelt the same way.
    static const RowField<BulletBubble> fields[] = {
        {"ID", &BulletBubble::ID},
        {"Odds", &BulletBubble::Odds},
        {"TargetGroup", &BulletBubble::TargetGroup},
        {"Description", &BulletBubble::Description},
        {"Dailog1", &BulletBubble::Dailog1},
        {"Dailog2", &BulletBubble::Dailog2},
        {"Dailog3", &BulletBubble::Dailog3},
    };
    return fields;
}

}  // namespace Vexel
