#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "core/links/FingerStyle.h"
#include "core/links/LinkSlot.h"

namespace platform {
class GameObject;
struct Sprite;
}

namespace Vexel {

// What the salon asks of the tutorial overlay (the step and the running flag live in
// GuideManager). Until the tutorial installs itself no overlay exists and these do nothing.
class TutorialLink : public LinkSlot<TutorialLink> {
public:
    virtual ~TutorialLink() = default;
    // Highlights `target` (none: no highlight) and shows the text key in the dialog at a
    // position; `onDialogTap` runs when the player taps the dialog.
    virtual void DoGuide(platform::GameObject* target, const std::string& key, int dialogPosition, bool showDialog,
                         std::function<void()> onDialogTap) {}
    virtual void StopGuide() {}
    // Closes the one-off hint dialog the overlay shows over the salon (the first litter's).
    virtual void HideDialog() {}
    // Whether the overlay's click filter already lets a target through.
    virtual bool HasClickTarget() const { return false; }
    // Moves the overlay's highlight image over a world point and hands it back; none without overlay.
    virtual platform::GameObject* HighlightWorldPoint(platform::Vec3 world) { return nullptr; }
    // The same over a world object, which the highlight then follows; once the object is gone the
    // highlight hides and the click filter has no target again.
    virtual platform::GameObject* HighlightWorldObject(platform::GameObject& object) { return nullptr; }
    // Sizes the highlight image (in canvas units) before it is placed over a world point.
    virtual void SetHighlightSize(platform::Vec2 size) {}
    // A one-off dialog with no highlight: the text key said by the speaker in `head` (none: the
    // overlay's own); `onDialogTap` runs when the player taps it.
    virtual void ShowDialog(const std::string& key, int dialogPosition, std::shared_ptr<const platform::Sprite> head,
                            std::function<void()> onDialogTap) {}
    // A one-off dialog that marks `target` (an interface node, or the highlight of a world point)
    // with a finger; the dialog box shows only with `showDialog`. The head is the overlay's own.
    virtual void ShowDialogOn(platform::GameObject* target, const std::string& key, int dialogPosition,
                              FingerStyle finger, bool showDialog, std::function<void()> onDialogTap) {}
};

}  // namespace Vexel
