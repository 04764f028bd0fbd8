#pragma once

namespace Vexel {

// The barber's own animations, implemented by the stylist component of the barber template.
// The haircut station walks the barber itself; a barber without this component just stands.
class HaircutStylist {
public:
    virtual ~HaircutStylist() = default;
    virtual void PlayCutHair() = 0;
    virtual void StopWork() = 0;
    virtual void Dance() = 0;
};

}  // namespace Vexel
