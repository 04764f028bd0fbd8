#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace platform

namespace Vexel {

class EventPenetrate;
class Multilingual;

// The tutorial overlay on the main canvas: a full-screen click filter ("MaskPanel") that lets
// only the target's rectangle through, a highlight ("Mask") over the target, two fingers
// ("Finger" on the target, "FingerDown" above it), a dialog box ("Dialog") and the counter of
// the promotion taps still missing ("Num").
class GuidePanel : public platform::Component {
public:
    static constexpr double DialogPopSeconds = 0.2;

    // Finds the children, hides the counter and wires the dialog's tap.
    void Initialize();
    // Filters every touch but the target's (none: every touch but the dialog's), marks the target,
    // places the dialog at position 0 (two thirds up), 1 (centre) or 2 (bottom edge; any other
    // value leaves it), and runs `onClick` when the dialog is tapped.
    void ShowDialog(platform::GameObject* target, const std::string& key, int dialogPos, int fingerStyle,
                    bool showDialog, std::function<void()> onClick);
    void SetClickNum(int num);
    void HideNumTxt();

    // Whether the click filter lets a live target through.
    bool HasClickTarget() const;
    // Puts the highlight over a world point (through the main camera) and hands it back, to be
    // the target of a world object without a rectangle of its own.
    platform::GameObject* HighlightWorldPoint(platform::Vec3 world);
    // The same over a world object, which the highlight then follows; once the object is gone
    // the highlight hides and the filter has no target again.
    platform::GameObject* HighlightWorldObject(platform::GameObject& object);
    void SetMaskSize(platform::Vec2 size);
    // The speaker's head picture (none keeps the one shown).
    void SetHead(std::shared_ptr<const platform::Sprite> sprite);

    // Parts, for the players of the tutorial and the tests.
    platform::GameObject* Mark() const;
    platform::GameObject* DialogBox() const;
    platform::GameObject* DialogButton() const;
    platform::GameObject* Target() const;
    bool WaitsForDialogTap() const { return bool(clickDialog); }

    // A mark keeps to its target, which may still slide into place; a target that is gone or
    // hidden takes the mark and the fingers with it.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PlaceMarks();
    void ShowMarks(bool shown);
    void PlaceDialog(int dialogPos);
    // A world point as a point of the overlay's plane, seen through the main camera.
    platform::Vec3 OverlayPoint(platform::Vec3 world) const;

    platform::Handle<EventPenetrate> markPanel;
    platform::Handle<platform::Image> mark;
    platform::Handle<platform::Image> header;
    platform::Handle<platform::GameObject> dialogGo;
    platform::Handle<platform::Button> dialogBtn;
    platform::Handle<Multilingual> dialogTxt;
    platform::Handle<platform::GameObject> dialogClick;
    platform::Handle<platform::GameObject> finger;
    platform::Handle<platform::GameObject> finger2;
    platform::Handle<Multilingual> adClick;
    std::function<void()> clickDialog;

    platform::Handle<platform::Image> target_;
    platform::Handle<platform::GameObject> worldTarget_;
    bool followsWorldObject_ = false;
    int fingerStyle_ = 0;
    platform::Subscription dialogTap_;
};

}  // namespace Vexel
