#pragma once
#include <functional>
#include <string>

#include "core/links/LinkSlot.h"

namespace platform {
class Transform;
}

namespace Vexel {

// What the postman asks of the mailbox bubble over his seat and of the countdown label of his
// trip. Until they install themselves neither shows.
class PostmanLink : public LinkSlot<PostmanLink> {
public:
    virtual ~PostmanLink() = default;
    // The bubble over the seat: a letter to send him off with, or the goods he brought back.
    virtual void ShowLetter(platform::Transform& seat) {}
    virtual void ShowCargo(platform::Transform& seat) {}
    virtual void HideBubble() {}
    // The time left of his trip; a tap on it offers to speed the trip up.
    virtual void ShowCountdown(const std::string& timeLeft) {}
    virtual void HideCountdown() {}
};

}  // namespace Vexel
