#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Called by toggles.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    // With switching off not allowed, turns the first toggle on when none is, and keeps only the
    // first of several that are on.
    void EnsureValidState();

    void OnStart() override;
    // Fields: "allowSwitchOff".
    void LoadFields(FieldReader& fields) override;

private:
    std::vector<Toggle*> LiveToggles() const;

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform
