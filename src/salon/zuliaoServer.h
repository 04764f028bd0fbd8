#pragma once
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/BeautyServer.h"

namespace Vexel {

// The foot-care station: 4 s tilted back in the chair with the foot therapist.
class zuliaoServer : public BeautyServer {
public:
    platform::Handle<platform::SkeletonAnimation> worker;

    void SetLevel(Service& service, int level) override;

    void LoadFields(platform::FieldReader& fields) override;

protected:
    float Period() const override { return 4; }
    std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) override;
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) override;
};

}  // namespace Vexel
