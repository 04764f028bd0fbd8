#pragma once
#include <map>
#include <memory>

#include "platform/Handle.h"

namespace desktop {

// A number for each character drawn, given in the order they are first drawn and kept for as long
// as the character lives, so a guest keeps the look it picks for its whole visit and the same run
// draws the same looks.
class LookNumbers {
public:
    unsigned For(const platform::Trackable& character);

private:
    struct Entry {
        std::weak_ptr<const platform::Liveness> watch;
        unsigned number;
    };
    void ForgetTheGone();

    std::map<const platform::Liveness*, Entry> numbers_;
    unsigned next_ = 0;
    // Characters gone are forgotten when the table has grown to this size.
    size_t sweepAt_ = 64;
};

}  // namespace desktop
