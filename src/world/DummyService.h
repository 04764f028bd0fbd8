#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/TapTarget.h"

namespace Vexel {

// The tappable stand-in for a seat that is not built yet: a tap opens the window to buy it.
class DummyService : public platform::Component, public platform::TapTarget {
public:
    std::string groupId;

    void Init(const std::string& id) { groupId = id; }
    void OnColliderRelease() override;

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
