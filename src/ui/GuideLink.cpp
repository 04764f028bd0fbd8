/*
 * Forwards the tutorial link's calls to the controller or, for the highlight, straight to its
 * overlay panel. The panel is asked for on each call, because the controller may have none bound
 * or may be given another one later.
 */
#include "ui/GuideLink.h"

#include "ui/GuideManager.h"
#include "ui/GuidePanel.h"

namespace Vexel {

GuideLink::GuideLink(GuideManager& guide) : guide_(guide) { Install(this); }

GuideLink::~GuideLink() {
    // Another link may have been installed since; clearing without this test would remove that
    // one.
    if (&Get() == this) Install(nullptr);
}

void GuideLink::DoGuide(platform::GameObject* target, const std::string& key, int dialogPosition, bool showDialog,
                        std::function<void()> onDialogTap) {
    guide_.DoGuide(target, key, dialogPosition, showDialog, std::move(onDialogTap));
}

void GuideLink::StopGuide() { guide_.StopGuide(); }

void GuideLink::HideDialog() { guide_.HideDialog(); }

bool GuideLink::HasClickTarget() const {
    const GuidePanel* panel = guide_.Panel();
    // Without a panel there is no click target, and the highlight calls below return null.
    return panel && panel->HasClickTarget();
}

platform::GameObject* GuideLink::HighlightWorldPoint(platform::Vec3 world) {
    GuidePanel* panel = guide_.Panel();
    return panel ? panel->HighlightWorldPoint(world) : nullptr;
}

platform::GameObject* GuideLink::HighlightWorldObject(platform::GameObject& object) {
    GuidePanel* panel = guide_.Panel();
    return panel ? panel->HighlightWorldObject(object) : nullptr;
}

void GuideLink::SetHighlightSize(platform::Vec2 size) {
    if (GuidePanel* panel = guide_.Panel()) panel->SetMaskSize(size);
}

void GuideLink::ShowDialog(const std::string& key, int dialogPosition, std::shared_ptr<const platform::Sprite> head,
                           std::function<void()> onDialogTap) {
    // No target is passed, so the overlay marks nothing and its filter stays closed; only the
    // dialog can be tapped.
    guide_.ShowDialog(nullptr, key, dialogPosition, int32_t(FingerStyle::Normal), true, std::move(onDialogTap),
                      std::move(head));
}

void GuideLink::ShowDialogOn(platform::GameObject* target, const std::string& key, int dialogPosition,
                             FingerStyle finger, bool showDialog, std::function<void()> onDialogTap) {
    // The null head makes the controller use its default picture.
    guide_.ShowDialog(target, key, dialogPosition, int32_t(finger), showDialog, std::move(onDialogTap), nullptr);
}

}  // namespace Vexel
