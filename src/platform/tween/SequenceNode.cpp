/*
 * Builds a timeline as a list of items, each a nested node or a callback with a start time, and
 * plays it by shifting the playhead into each item's local time. Placing keeps two marks:
 * duration_, where the next append goes, and lastStart_, where the next join goes. PlayBody fires
 * callbacks, while SeekBody and RewindBody only write values. A child that returns false stops the
 * whole sequence.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace platform {

void SequenceNode::Place(double at, std::unique_ptr<TweenNode> node) {
    if (!node) return;
    // Must come before Span, which is infinite for an endless node and would make duration_
    // infinite too.
    node->MakeFinite();
    duration_ = std::max(duration_, at + node->Span());
    // A 2 s append to an empty sequence runs from 0 to 2; a 3 s join then also starts at 0 and
    // moves the end to 3.
    lastStart_ = at;
    items_.push_back({at, std::move(node), {}});
}

void SequenceNode::Append(std::unique_ptr<TweenNode> node) { Place(duration_, std::move(node)); }

void SequenceNode::Join(std::unique_ptr<TweenNode> node) { Place(lastStart_, std::move(node)); }

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> node) { Place(at, std::move(node)); }

void SequenceNode::AppendInterval(double seconds) {
    // Taken before the interval is added, so a join after it starts where the gap begins.
    lastStart_ = duration_;
    duration_ += seconds;
}

void SequenceNode::PrependInterval(double seconds) {
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

void SequenceNode::AppendCallback(std::function<void()> callback) { InsertCallback(duration_, std::move(callback)); }

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    duration_ = std::max(duration_, at);
    lastStart_ = at;
    items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceNode::SetTarget(const void* key, std::function<bool()> alive) {
    key_ = key;
    AddLiveness(std::move(alive));
}

bool SequenceNode::UsesTarget(const void* key) const {
    if (key_ == key) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [key](const Item& item) { return item.node && item.node->UsesTarget(key); });
}

bool SequenceNode::PlayBody(double from, double to, bool entering, TweenRun& run) {
    // Items share each instant in the order they were added.
    for (Item& item : items_) {
        if (item.start > to + kTimeEpsilon) continue;
        if (item.node) {
            if (!item.node->Advance(from - item.start, to - item.start, run)) return false;
            continue;
        }
        // Counts instants after `from` up to `to`, so a callback at 1 s fires in the step 0.5 to 1
        // and not again in 1 to 1.5. Entering a loop adds `from` itself, or a callback at 0 would
        // be missed.
        bool reached = item.start > from + kTimeEpsilon || (entering && item.start >= from - kTimeEpsilon);
        if (reached && item.callback) {
            item.callback();
            if (run.killed) return false;
        }
    }
    return true;
}

std::optional<double> SequenceNode::NextBodyEvent(double b) const {
    std::optional<double> next;
    auto consider = [&next](double t) { next = next ? std::min(*next, t) : t; };
    for (const Item& item : items_) {
        if (item.start > b + kTimeEpsilon) {
            consider(item.start);
        } else if (item.node) {
            if (auto inner = item.node->NextEvent(b - item.start)) consider(item.start + *inner);
        }
    }
    return next;
}

bool SequenceNode::SeekBody(double b) {
    // Later items first return their values to where they started, then the items already
    // reached write theirs in order, so the earliest owner of a value wins before its time.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->node && it->node->Prepared() && b < it->start - kTimeEpsilon && !it->node->Seek(0)) return false;
    }
    for (Item& item : items_) {
        if (item.node && item.node->Prepared() && b >= item.start - kTimeEpsilon && !item.node->Seek(b - item.start)) {
            return false;
        }
    }
    return true;
}

bool SequenceNode::RewindBody() {
    // Backwards, so the earliest item writes last: with 0 to 1 and then 1 to 2 on one value, this
    // writes 1, then 0.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->node && it->node->Prepared() && !it->node->Seek(0)) return false;
    }
    return true;
}

void SequenceNode::ResetBody() {
    for (Item& item : items_) {
        if (item.node) item.node->ResetProgress();
    }
}

}  // namespace platform
