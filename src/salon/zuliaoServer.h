#pragma once
#include "salon/AttendedBeautyServer.h"

namespace Vexel {

// The foot-care station: 4 s tilted back in the chair with the foot therapist, who is there only
// once the station is built.
class zuliaoServer : public AttendedBeautyServer {
public:
    void SetLevel(Service& service, int level) override;

protected:
    GuestPlay WhileServed() const override;
};

}  // namespace Vexel
