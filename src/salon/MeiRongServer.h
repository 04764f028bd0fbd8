#pragma once
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/BeautyServer.h"

namespace Vexel {

// The facial station: one seat, the guest lies under a blanket (the seat's second picture) for
// 10 s while the beautician works.
class MeiRongServer : public BeautyServer {
public:
    platform::Handle<platform::SkeletonAnimation> worker;

    void SetLevel(Service& service, int level) override;
    void invokeShowBlanket();

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;

protected:
    float Period() const override { return 10; }
    std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) override;
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) override;

private:
    static platform::SpriteRenderer* Blanket(const Service& seat);
    Service* FirstSeat() const;
};

}  // namespace Vexel
