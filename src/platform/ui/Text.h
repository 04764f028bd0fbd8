#pragma once
#include <string>

#include "platform/Component.h"

namespace platform {

// An interface text.
class Text : public Component {
public:
    std::string text;
    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
