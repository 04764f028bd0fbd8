/*
 * Every change of the switch, by click or by code, goes through Set, which applies the group's
 * rule, stores the state, updates the mark and raises the event last. OnEnable joins the group's
 * list and OnDisable leaves it. LoadFields writes the state past Set, so neither the group nor the
 * listeners hear of it.
 */
#include "platform/ui/Toggle.h"

#include "platform/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group();
    const bool groupRules = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (!value && groupRules && !g->allowSwitchOff && g->ActiveToggles().size() == 1) return;
    // Stored before the group is told, so listeners of the toggles it turns off already see this
    // one as on.
    isOn_ = value;
    if (value && groupRules) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group must be left before the handle to it is overwritten.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group()) g->RegisterToggle(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group()) g->UnregisterToggle(*this);
}

void Toggle::LoadFields(FieldReader& fields) {
    Selectable::LoadFields(fields);
    fields.Read("isOn", isOn_);
    fields.ReadComponent("group", group_);
    fields.ReadComponent("graphic", graphic);
}

}  // namespace platform
