/*
 * Keeps a speech bubble over its speaker and closes it when its time is up. InitDialog sets the
 * speaker, text and timer, each update repositions the bubble, and close hands it to
 * DialogManager, which unlists and destroys it.
 */
#include "world/DialogBox.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/DialogManager.h"

namespace Vexel {

void DialogBox::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("dialogText", dialogText);
    fields.Read("duration", duration);
    fields.Read("offset", offset);
}

void DialogBox::InitDialog(platform::Transform& target, const std::string& content, float seconds) {
    follow = target.gameObject();
    // Places the bubble at once instead of waiting for the first update.
    Follow();
    if (dialogText) dialogText->text = content;
    duration = seconds;
    Invoke("close", duration, [this] { close(); });
}

void DialogBox::close() {
    // Drops the pending timer, since close can also be called before it fires.
    CancelInvoke();
    DialogManager::RemoveDialogBox(*this);
}

void DialogBox::OnUpdate() { Follow(); }

void DialogBox::Follow() {
    if (!follow) return;
    const platform::Vec3 at = follow->transform().position();
    // Only x and y come from the speaker; the bubble keeps its own z.
    transform().SetPosition({at.x + offset.x, at.y + offset.y, transform().position().z});
}

}  // namespace Vexel
