#pragma once
#include "salon/BeautyServer.h"

namespace Vexel {

// The spa: the guest fades into the room, is served for 10 s and comes out again.
class SPAServer : public BeautyServer {
protected:
    float Period() const override { return 10; }
    std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) override;
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) override;
};

}  // namespace Vexel
