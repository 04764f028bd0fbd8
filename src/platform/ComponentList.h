#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

// Components in creation order, each with whether it may be called now. A pass reads the dense
// flags and touches only the components that run. Entries are found by the component's creation
// serial, which orders the list. A removed entry leaves a gap until Compact, so that positions
// hold while a pass walks the list.
class ComponentList {
public:
    // Appended last (the newest serial), not callable yet.
    void Add(Component& component, uint64_t serial);
    void SetRunnable(uint64_t serial, bool runnable);
    void Remove(uint64_t serial);
    // Drops the gaps in one pass, keeping the order, once they are a good part of the list; never
    // while the list is walked.
    void Compact();

    // Calls `f` on each callable entry among those present when the walk begins, reading each
    // flag when the walk reaches it: entries added meanwhile wait for the next walk.
    template <class F>
    void ForEachRunnable(F&& f) const {
        const size_t count = runnable_.size();
        for (size_t i = 0; i < count && i < runnable_.size(); ++i) {
            if (runnable_[i]) f(*components_[i]);
        }
    }
    // Calls `f` on every entry present when the walk begins, callable or not.
    template <class F>
    void ForEach(F&& f) const {
        const size_t count = components_.size();
        for (size_t i = 0; i < count && i < components_.size(); ++i) {
            if (components_[i]) f(*components_[i]);
        }
    }
private:
    // Position of the entry with that serial, or the size when there is none.
    size_t Find(uint64_t serial) const;

    std::vector<uint64_t> serials_;
    std::vector<Component*> components_;  // nullptr: a gap
    std::vector<uint8_t> runnable_;
    size_t gaps_ = 0;
};

}  // namespace platform
