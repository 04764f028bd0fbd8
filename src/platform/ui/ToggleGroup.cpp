/*
 * Holds handles to the toggles that registered themselves and turns the others off when one
 * reports that it came on. Work runs over the fresh pointer list of LiveToggles, so a listener
 * that registers or unregisters a toggle does not upset a running loop.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/FieldReader.h"
#include "platform/ui/Toggle.h"

namespace platform {

std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> live;
    for (auto& handle : toggles_) {
        if (Toggle* toggle = handle.Get()) live.push_back(toggle);
    }
    return live;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    auto live = LiveToggles();
    std::erase_if(live, [](Toggle* t) { return !t->isOn(); });
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    auto live = LiveToggles();
    // Dead handles are dropped here, and a toggle already listed is not added twice.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(live.begin(), live.end(), &toggle) == live.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : LiveToggles()) {
        if (other == &toggle || !other->isOn()) continue;
        // Written past Set, so the group's rule is not applied a second time.
        other->isOn_ = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Raise(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to turn the last one off.
    allowSwitchOff = true;
    for (Toggle* toggle : LiveToggles()) toggle->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff) return;
    auto on = ActiveToggles();
    if (on.empty()) {
        auto live = LiveToggles();
        if (!live.empty()) live.front()->SetIsOn(true);
        return;
    }
    // The first stays on. With three on, Set counts 3 and then 2, so it refuses neither.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::OnStart() { EnsureValidState(); }

void ToggleGroup::LoadFields(FieldReader& fields) { fields.Read("allowSwitchOff", allowSwitchOff); }

}  // namespace platform
