/*
 * Names the JSON members that fill a guest line.
 */
#include "core/config/NPCBubble.h"

namespace Vexel {

std::span<const RowField<NPCBubble>> NPCBubble::Fields() {
    // The array is built on the first call and reused afterwards.
    static const RowField<NPCBubble> fields[] = {
        {"ID", &NPCBubble::ID},
        {"Group", &NPCBubble::Group},
        {"Dialog", &NPCBubble::Dialog},
        {"Odds", &NPCBubble::Odds},
        {"Probability", &NPCBubble::Probability},
    };
    return fields;
}

}  // namespace Vexel
