#pragma once
#include "platform/Handle.h"
#include "salon/AbstractCharacter.h"
#include "salon/AbstractGuest.h"

namespace Vexel {

// A troublemaking special guest the guard chases and hits (the thief, the bully).
class TroubleGuest : public AbstractGuest {
public:
    platform::Handle<AbstractCharacter> character;

    virtual float CurrentHp() const = 0;
    // Clamps at 0; at 0 the guest is sent away.
    virtual void SetCurrentHp(float hp) = 0;

    bool IsLeaving() const { return !character || character->IsLeaving; }
};

}  // namespace Vexel
