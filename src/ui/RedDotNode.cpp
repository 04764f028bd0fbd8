/*
 * Drives a badge made of four child markers. Bind looks them up, OnStart insists on them and
 * switches them off, and ShowRedDot and HideRedDot each choose a combination that SetMarkers
 * applies. The last applied combination is remembered in markers_, and the destructor takes the
 * badge out of RedDotSystem.
 */
#include "ui/RedDotNode.h"

#include <stdexcept>

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "salon/EnumField.h"

namespace Vexel {

void RedDotNode::LoadFields(platform::FieldReader& fields) {
    ReadEnumField(fields, "RedDotType", RedDotType);
    fields.Read("Group", Group);
    fields.Read("IsMainIcon", IsMainIcon);
}

void RedDotNode::SetRedDotType(RedDotSystem::RedDot type) {
    RedDotType = type;
    if (RedDotSystem* system = RedDotSystem::Instance()) system->RedDotTypeChanged(*this);
}

void RedDotNode::Bind() {
    mainIcon = gameObject().FindChild("IconMain");
    subIcon = gameObject().FindChild("IconSub");
    update = gameObject().FindChild("Update");
    noUpdate = gameObject().FindChild("NoUpdate");
    // An empty markers_ differs from every combination, so the next SetMarkers call reaches the
    // newly found objects.
    markers_.reset();
    isShow = false;
}

void RedDotNode::OnStart() {
    if (!mainIcon || !subIcon || !update || !noUpdate)
        throw std::runtime_error("the badge \"" + gameObject().name() +
                                 "\" needs the markers IconMain, IconSub, Update and NoUpdate");
    SetMarkers({false, false, false, false});
    transform().localScale = platform::Vec3::One();
}

// The registry holds plain pointers, so a badge leaves it when freed, whether it was ever
// started or not.
RedDotNode::~RedDotNode() {
    if (RedDotSystem* system = RedDotSystem::Instance()) system->RemoveRedDot(*this);
}

void RedDotNode::ShowRedDot(bool _update, bool) {
    // One marker is lit: Update when _update is set, otherwise IconMain or IconSub by IsMainIcon.
    SetMarkers({!_update && IsMainIcon, !_update && !IsMainIcon, _update, false});
    isShow = true;
}

void RedDotNode::HideRedDot(bool _update) {
    SetMarkers({false, false, false, _update && !IsMainIcon});
    isShow = false;
}

void RedDotNode::SetShown(bool shown) {
    if (shown) {
        ShowRedDot(false);
    } else {
        HideRedDot(false);
    }
}

int32_t RedDotNode::MarkersShown() const {
    // -1 means no combination was applied since Bind; otherwise the bits are worth 1, 2, 4 and 8,
    // so IconSub alone gives 2.
    if (!markers_) return -1;
    return int32_t(markers_->main) | int32_t(markers_->sub) << 1 | int32_t(markers_->update) << 2 |
           int32_t(markers_->noUpdate) << 3;
}

void RedDotNode::SetMarkers(Markers markers) {
    // Callers may repeat a state every frame, as PromotionMachine does; unchanged ones end here
    // without touching the objects.
    if (markers_ == markers) return;
    markers_ = markers;
    const auto set = [](platform::Handle<platform::GameObject>& marker, bool on) {
        if (marker) marker->SetActive(on);
    };
    set(mainIcon, markers.main);
    set(subIcon, markers.sub);
    set(update, markers.update);
    set(noUpdate, markers.noUpdate);
}

}  // namespace Vexel
