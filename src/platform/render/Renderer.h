#pragma once
#include "platform/Component.h"

namespace platform {

// Base of what is drawn in the salon. Sorting layers draw in increasing number (0 is the default
// layer), then by order within a layer, then farther from the camera first.
// Scene fields: "sortingLayer", "sortingOrder", "enabled".
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    void LoadFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
