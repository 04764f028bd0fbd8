#include "render/LookNumbers.h"

#include <iterator>

namespace desktop {
unsigned LookNumbers::For(const platform::Trackable& character) {
    const std::weak_ptr<const platform::Liveness> watch = character.Watch();
    const platform::Liveness* key = watch.lock().get();
    auto found = numbers_.find(key);
    // A record freed and reused at the same address belongs to a new character.
    if (found != numbers_.end() && !found->second.watch.expired()) return found->second.number;
    if (numbers_.size() >= sweepAt_) ForgetTheGone();
    numbers_[key] = {watch, next_};
    return next_++;
}

void LookNumbers::ForgetTheGone() {
    for (auto entry = numbers_.begin(); entry != numbers_.end();) {
        entry = entry->second.watch.expired() ? numbers_.erase(entry) : std::next(entry);
    }
    sweepAt_ = 2 * numbers_.size() + 64;
}

}  // namespace desktop
