/*
 * Forwards a component's calls to its object and to the engine, which keeps the delayed calls and
 * routines with the component as their key. Only the message handlers are stored here. Everything
 * that reaches the engine goes through `owner_`, so it cannot be used in a constructor.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again notifies nobody.
    if (enabled_ == enabled) return;
    // Changed before the engine is told, so that it sees the new state.
    enabled_ = enabled;
    engine().SceneChanged();
    engine().RefreshRunnable(*this);
    if (IsAlive()) engine().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
    Engine& e = engine();
    // The period of -1 marks a single call. At time 10 a delay of 0.5 is due at 10.5.
    e.delayedCalls().Add(this, std::move(name), e.Time() + delay, -1, e.FrameCount(), std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double period, std::function<void()> call) {
    Engine& e = engine();
    e.delayedCalls().Add(this, std::move(name), e.Time() + delay, period, e.FrameCount(), std::move(call));
}

void Component::CancelInvoke() { engine().delayedCalls().Cancel(this); }

void Component::CancelInvoke(std::string_view name) { engine().delayedCalls().Cancel(this, name); }

bool Component::IsInvoking(std::string_view name) const { return engine().delayedCalls().Has(this, name); }

size_t Component::PendingInvokes(std::string_view name) const { return engine().delayedCalls().Count(this, name); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped unstarted and the empty handle tells the caller so; StopRoutine
    // accepts such a handle.
    if (!IsAlive() || !owner_->activeInHierarchy()) return {};
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) engine().routines().Stop(handle.id);
}

void Component::StopAllRoutines() { engine().routines().StopOwner(this); }

void Component::OnMessage(std::string name, std::function<void(const std::any&)> handler) {
    // One handler per name: a later one replaces the earlier.
    messageHandlers_[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name, const std::any& argument) {
    auto it = messageHandlers_.find(name);
    if (it == messageHandlers_.end()) return false;
    auto handler = it->second;  // the handler may replace itself
    handler(argument);
    return true;
}

}  // namespace platform
