#pragma once
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/BeautyServer.h"

namespace Vexel {

// The nail-art station: 4 s at the table with the manicurist.
class NailArtServer : public BeautyServer {
public:
    platform::Handle<platform::SkeletonAnimation> worker;

    void LoadFields(platform::FieldReader& fields) override;

protected:
    float Period() const override { return 4; }
    std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) override;
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) override;
};

}  // namespace Vexel
