#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "salon/AbstractCharacter.h"

namespace Vexel {

// The barber at a haircut chair: the haircut station walks it and calls these animations at the
// moments of a haircut. It is not hired staff and has no clock.
class EmployeeHairstylist : public platform::Component {
public:
    static constexpr const char* idle = "daiji";
    static constexpr const char* walk = "zoulu";
    static constexpr const char* startWork = "lifa";
    static constexpr const char* working = "lifazhong";
    static constexpr const char* dance = "tiaowu";

    platform::Handle<AbstractCharacter> character;

    void PlayCutHair();
    void StopWork();
    void Dance();

    void LoadFields(platform::FieldReader& fields) override;

private:
    SpineCharacter* Avatar() const;
};

}  // namespace Vexel
