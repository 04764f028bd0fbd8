/*
 * Three parallel vectors, kept in rising serial order, hold the entries, so a serial is found by
 * binary search. Remove clears a slot and counts the gap; Compact later closes the gaps in all
 * three together.
 */
#include "platform/ComponentList.h"

#include <algorithm>

namespace platform {

void ComponentList::Add(Component& component, uint64_t serial) {
    // Nothing is sorted here: serials must come in rising order, or the binary search in Find
    // misses entries.
    serials_.push_back(serial);
    components_.push_back(&component);
    runnable_.push_back(0);
}

size_t ComponentList::Find(uint64_t serial) const {
    auto it = std::lower_bound(serials_.begin(), serials_.end(), serial);
    if (it == serials_.end() || *it != serial) return serials_.size();
    return size_t(it - serials_.begin());
}

void ComponentList::SetRunnable(uint64_t serial, bool runnable) {
    const size_t i = Find(serial);
    if (i < serials_.size() && components_[i]) runnable_[i] = runnable;
}

void ComponentList::Remove(uint64_t serial) {
    const size_t i = Find(serial);
    if (i == serials_.size() || !components_[i]) return;
    // The serial stays behind, which keeps the search order and lets a second Remove return early.
    components_[i] = nullptr;
    runnable_[i] = 0;
    ++gaps_;
}

void ComponentList::Compact() {
    // A gap costs a flag read per walk; compacting costs a pass over the list.
    if (gaps_ == 0 || gaps_ * 4 < components_.size()) return;
    // Of 100 entries, 24 gaps are left alone and 25 are compacted.
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i]) continue;
        serials_[kept] = serials_[i];
        components_[kept] = components_[i];
        runnable_[kept] = runnable_[i];
        ++kept;
    }
    serials_.resize(kept);
    components_.resize(kept);
    runnable_.resize(kept);
    gaps_ = 0;
}

}  // namespace platform
