#pragma once
#include "salon/AttendedBeautyServer.h"

namespace Vexel {

// The nail-art station: 4 s at the table with the manicurist.
class NailArtServer : public AttendedBeautyServer {
protected:
    GuestPlay WhileServed() const override;
};

}  // namespace Vexel
