#pragma once
#include <functional>

#include "platform/Handle.h"
#include "salon/Server.h"
#include "salon/ServerBubble.h"

namespace Vexel {

class Tourist;

// What the four beauty stations (spa, facial, nail art, foot care) share: one hand-over and one
// price rule. Each kind sets the length of its service and what guest and worker play.
class BeautyServer : public Server {
public:
    platform::Handle<ServerBubble> bubble;

    // The seat decoration's service price at the seat's level, raised by the beauty boost.
    static int64_t ServicePrice(const Service& seat);

    void LoadFields(platform::FieldReader& fields) override;
    void OnUpdate() override;

protected:
    virtual float Period() const = 0;
    virtual std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) = 0;
    virtual std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) = 0;
};

}  // namespace Vexel
