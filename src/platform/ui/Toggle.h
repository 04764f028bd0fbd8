#pragma once
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click while interactable. In a group, turning one on turns the
// others off, and unless the group allows it the last one on cannot be turned off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    // Shown (enabled) while on: the check mark.
    Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& pointer) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fields: those of a selectable and "isOn", "group", "graphic".
    void LoadFields(FieldReader& fields) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace platform
