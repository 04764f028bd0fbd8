#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "ui/RedDotSystem.h"
#include "upgrades/PurchaseTerms.h"

namespace Vexel {

class BeanManager;

// What the row badge rules of one kind read, and what they leave on the rows, kept so that a HUD
// icon can skip its pass over the rows while a new reading equals the one taken after its last
// pass: the rules depend on nothing else (the tables do not change while the game runs), so
// running them again would leave every row exactly as it stands.
//
// Read: the wallet and the area unlocks; the kind's own records (every decoration level, every
// hairstyle level, or every employee's level and cool-down as running or over at `now`); each
// level and letter that some row of the kind's table claims; and, in registry order, the live
// badges of `kind` with their group, icon flag, dot, markers and whether their row is on.
class BadgeInputs {
public:
    // Reads everything again, keeps the new reading and tells whether it differs from the last.
    bool Changed(const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges, RedDotSystem::RedDot kind);

private:
    struct Reading {
        std::vector<int64_t> values;
        std::string keys;  // the store's record keys one after another, their lengths among the values
        bool operator==(const Reading&) const = default;
    };
    void Read(Reading& into, const BeanManager& beans, platform::DateTime now, const RedDotSystem& badges,
              RedDotSystem::RedDot kind);
    // The claims on other records that the rows of `kind` make, found at the first reading of it.
    const std::vector<Claim>& Claimed(RedDotSystem::RedDot kind);

    Reading last_, next_;
    bool read_ = false;
    std::optional<std::pair<RedDotSystem::RedDot, std::vector<Claim>>> claimed_;
};

}  // namespace Vexel
