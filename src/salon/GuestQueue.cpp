/*
 * Keeps the waiting guests in arrival order and gives each the spot that matches its index.
 * Members are raw pointers paired with a liveness watch, so destroyed ones are purged before a
 * stored pointer is followed or handed out.
 */
#include "salon/GuestQueue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace Vexel {

void GuestQueue::LoadFields(platform::FieldReader& fields) {
    fields.Read("QueueDirection", QueueDirection);
    fields.Read("Capacity", Capacity);
    fields.Read("Space", Space);
}

void GuestQueue::OnCreate() {
    queue_.clear();
    // Read once here, so moving the line's object later does not move its slots.
    HeadPosition = transform().position().xy();
}

bool GuestQueue::Member::Alive() const {
    auto live = watch.lock();
    return live && live->alive;
}

void GuestQueue::DropGone() {
    std::erase_if(queue_, [](const Member& member) { return !member.Alive(); });
}

void GuestQueue::Enqueue(IQueueUp& item) {
    const auto* trackable = dynamic_cast<const platform::Trackable*>(&item);
    if (!trackable) throw std::invalid_argument("a waiting-line member must be a scene component");
    DropGone();
    // The index is the count before joining: with Space 2, direction (1, 0) and three waiting, the
    // fourth stands at the head position plus (6, 0).
    item.SetQueuePosition(Slot(int(queue_.size())));
    item.OnEnqueue(*this);
    queue_.push_back({&item, trackable->Watch()});
}

IQueueUp* GuestQueue::Dequeue() {
    DropGone();
    if (queue_.empty()) return nullptr;
    IQueueUp* head = queue_.front().item;
    // The head is out before the refresh, so the next guest gets slot 0.
    queue_.erase(queue_.begin());
    RefreshPositions();
    head->OnDequeue();
    return head;
}

void GuestQueue::RefreshPositions() {
    DropGone();
    for (size_t i = 0; i < queue_.size(); ++i) queue_[i].item->SetQueuePosition(Slot(int(i)));
}

void GuestQueue::RemoveItem(IQueueUp& item) {
    // An item that is not in the line gets no OnDequeue call.
    if (std::erase_if(queue_, [&](const Member& member) { return member.item == &item; }) == 0) return;
    RefreshPositions();
    item.OnDequeue();
}

bool GuestQueue::IsQueueFull() { return QueueCount() >= Capacity; }

int32_t GuestQueue::QueueCount() {
    DropGone();
    return int32_t(queue_.size());
}

std::vector<IQueueUp*> GuestQueue::GetInnerQueue() {
    DropGone();
    std::vector<IQueueUp*> members;
    for (const Member& member : queue_) members.push_back(member.item);
    return members;
}

bool GuestQueue::Contains(const IQueueUp& item) {
    DropGone();
    return std::any_of(queue_.begin(), queue_.end(), [&](const Member& member) { return member.item == &item; });
}

}  // namespace Vexel
