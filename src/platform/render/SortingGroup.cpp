/*
 * Loads the layer and order that DrawOrder reads for each group level.
 */
#include "platform/render/SortingGroup.h"

#include "platform/FieldReader.h"

namespace platform {

void SortingGroup::LoadFields(FieldReader& fields) {
    fields.Read("sortingLayer", sortingLayer);
    fields.Read("sortingOrder", sortingOrder);
}

}  // namespace platform
