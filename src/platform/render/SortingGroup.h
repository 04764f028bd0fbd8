#pragma once
#include "platform/Component.h"

namespace platform {

// Sorts the renderers of its object and descendants as one unit: against other renderers by its
// own layer, order and distance, and among themselves by theirs.
// Scene fields: "sortingLayer", "sortingOrder".
class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
