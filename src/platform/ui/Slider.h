#pragma once
#include "platform/Component.h"

namespace platform {

// An interface slider holding a value between its minimum and maximum.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    void SetValue(float value);
    void LoadFields(FieldReader& fields) override;

private:
    float value_ = 0;
};

}  // namespace platform
