#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/FieldReader.h"

namespace platform {

void Slider::SetValue(float value) { value_ = std::clamp(value, minValue, maxValue); }

void Slider::LoadFields(FieldReader& fields) {
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
    float initial = value_;
    if (fields.Read("value", initial)) SetValue(initial);
}

}  // namespace platform
