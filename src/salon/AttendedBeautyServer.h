#pragma once
#include <functional>

#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/BeautyServer.h"

namespace Vexel {

// A beauty station where a worker attends the guest for 4 s: the worker plays "gongzuo" while
// serving and "daiji" after; the guest plays what the kind of station gives and then walks on.
class AttendedBeautyServer : public BeautyServer {
public:
    platform::Handle<platform::SkeletonAnimation> worker;

    void LoadFields(platform::FieldReader& fields) override;

protected:
    using GuestPlay = void (Tourist::*)();

    float Period() const override { return 4; }
    // The guest's part while served (Tourist::PlayNailArt, ...).
    virtual GuestPlay WhileServed() const = 0;
    std::function<void()> GetServiceFunc(Tourist& guest, Service& seat) override;
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, Service& seat) override;
};

}  // namespace Vexel
