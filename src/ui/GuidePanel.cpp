/*
 * Runs the tutorial overlay: it points at a target, lets presses through there and shows a dialog.
 * Initialize must come first, since the other methods work on the parts it finds and skip missing
 * ones. ShowDialog sets the target for both the marks and the click filter, and OnUpdate then
 * keeps the marks on it. A world object is handled by making the highlight image itself the
 * target: a Highlight call places it, and its returned object is passed to ShowDialog.
 */
#include "ui/GuidePanel.h"

#include <string>

#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/EventPenetrate.h"
#include "ui/Multilingual.h"

namespace Vexel {
namespace {

// ShowMarks compares the style with these two values; another style, such as 2, shows neither
// finger.
constexpr int FingerOnTarget = 0;
constexpr int FingerAbove = 1;

void SetActive(platform::GameObject* object, bool active) {
    // OnUpdate comes through here every frame, so an unchanged state is not set again.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

template <class T>
platform::GameObject* ObjectOf(const platform::Handle<T>& part) {
    return part ? &part->gameObject() : nullptr;
}

// The picture a target stands for: its own image, else the first one inside it.
platform::Image* ImageOf(platform::GameObject* target) {
    if (!target) return nullptr;
    if (auto* own = target->GetComponent<platform::Image>()) return own;
    return target->GetComponentInChildren<platform::Image>();
}

// A target under a hidden parent counts as hidden too.
bool Shown(const platform::Handle<platform::Image>& image) { return image && image->gameObject().activeInHierarchy(); }

}  // namespace

void GuidePanel::Initialize() {
    const platform::Transform* own = &transform();
    markPanel = Utils::Find<EventPenetrate>(own, "MaskPanel");
    mark = Utils::Find<platform::Image>(own, "Mask");
    header = Utils::Find<platform::Image>(own, "Dialog/Head");
    dialogGo = Utils::Find<platform::GameObject>(own, "Dialog");
    dialogBtn = Utils::Find<platform::Button>(own, "Dialog/DialogBg");
    dialogTxt = Utils::Find<Multilingual>(own, "Dialog/Txt");
    dialogClick = Utils::Find<platform::GameObject>(own, "Dialog/Image");
    finger = Utils::Find<platform::GameObject>(own, "Finger");
    finger2 = Utils::Find<platform::GameObject>(own, "FingerDown");
    adClick = Utils::Find<Multilingual>(own, "Num");
    HideNumTxt();
    if (dialogBtn) {
        dialogTap_ = dialogBtn->onClick.Subscribe([this] {
            // The action may show the next dialog, which replaces the one running.
            if (std::function<void()> action = clickDialog) action();
        });
    }
}

void GuidePanel::ShowDialog(platform::GameObject* target, const std::string& key, int dialogPos, int fingerStyle,
                            bool showDialog, std::function<void()> onClick) {
    target_ = ImageOf(target);
    // HighlightWorldObject sets the follow flag before this call, so it must survive when the
    // target is the mark and end for another target.
    if (target_.Get() != mark.Get()) followsWorldObject_ = false;
    fingerStyle_ = fingerStyle;
    if (markPanel) markPanel->target = target_;
    transform().SetAsLastSibling();
    ShowMarks(Shown(target_));
    PlaceMarks();
    // The tap hint appears only when a tap does something. The test has to come before onClick is
    // moved from.
    SetActive(dialogClick.Get(), bool(onClick));
    clickDialog = std::move(onClick);
    if (dialogTxt) dialogTxt->SetKey(key);
    PlaceDialog(dialogPos);
    // Starts at zero scale and grows to full size, so the box pops up each time it is shown.
    if (dialogGo && showDialog) {
        dialogGo->transform().localScale = platform::Vec3{};
        platform::ObjectTweens::Scale(dialogGo->transform(), platform::Vec3::One(), DialogPopSeconds);
    }
    SetActive(dialogGo.Get(), showDialog);
}

void GuidePanel::ShowMarks(bool shown) {
    SetActive(ObjectOf(mark), shown);
    SetActive(finger.Get(), shown && fingerStyle_ == FingerOnTarget);
    SetActive(finger2.Get(), shown && fingerStyle_ == FingerAbove);
}

void GuidePanel::PlaceMarks() {
    platform::Image* marked = target_.Get();
    platform::RectTransform* markRect = mark ? mark->rectTransform() : nullptr;
    if (!marked || !markRect) return;
    // When the mark is its own target, its place and size were already set from outside; only the
    // fingers need placing.
    if (marked != mark.Get()) {
        // Sized and placed by what the target covers on the screen, whichever canvas holds it.
        const std::optional<platform::Rect> screen = marked->rectTransform()->ScreenRect();
        const std::optional<platform::Vec3> at = screen ? markRect->ScreenPointToWorldPoint(screen->center()) : std::nullopt;
        if (!at) return;
        const platform::Canvas* canvas = markRect->canvas();
        const float scale = canvas && canvas->scale() > 0 ? canvas->scale() : 1;
        // Screen pixels become canvas units: a target 200 pixels wide on a canvas of scale 2 gets
        // a mark 100 wide.
        SetMaskSize(screen->size() * (1 / scale));
        markRect->SetPosition(*at);
    }
    const platform::Vec3 at = markRect->position();
    if (finger) finger->transform().SetPosition(at);
    if (finger2) {
        finger2->transform().SetPosition(at);
        // Half the mark's height puts the finger at the top edge of a mark with a centred pivot.
        // SetPosition above starts afresh each time, so the lift does not add up over frames.
        finger2->transform().localPosition.y += 0.5f * markRect->size().y;
    }
}

void GuidePanel::PlaceDialog(int dialogPos) {
    auto* box = dialogGo ? dialogGo->TransformAs<platform::RectTransform>() : nullptr;
    const platform::RectTransform* parent = box ? box->parentRect() : nullptr;
    if (!parent) return;
    const platform::Vec2 screen = parent->canvas() ? parent->canvas()->screenSize() : platform::Vec2{};
    std::optional<float> y;
    if (dialogPos == 0) {
        // Integer division comes first: a height of 1000 gives 333 * 2 = 666. Only y of the result
        // is used.
        const auto local = parent->ScreenPointToLocalPoint({screen.x, float(int(screen.y) / 3 * 2)});
        if (local) y = local->y;
    } else if (dialogPos == 1) {
        y = 0;
    } else if (dialogPos == 2) {
        const auto local = parent->ScreenPointToLocalPoint({0, 0});
        // With the bottom edge at local y -960 and a box 300 high, y becomes -660.
        if (local) y = local->y + box->size().y;
    }
    // An unknown position or a failed conversion leaves the box where it was.
    if (y) box->localPosition = {0, *y, 0};
}

void GuidePanel::SetClickNum(int num) {
    if (!adClick) return;
    SetActive(&adClick->gameObject(), true);
    adClick->SetKey(std::to_string(num));
}

void GuidePanel::HideNumTxt() { SetActive(ObjectOf(adClick), false); }

bool GuidePanel::HasClickTarget() const { return markPanel && markPanel->target; }

platform::GameObject* GuidePanel::HighlightWorldPoint(platform::Vec3 world) {
    // A fixed point ends any following; HighlightWorldObject turns it on again after this call.
    followsWorldObject_ = false;
    if (!mark) return nullptr;
    mark->transform().SetPosition(OverlayPoint(world));
    return &mark->gameObject();
}

platform::GameObject* GuidePanel::HighlightWorldObject(platform::GameObject& object) {
    platform::GameObject* highlight = HighlightWorldPoint(object.transform().position());
    if (highlight) {
        worldTarget_ = object;
        followsWorldObject_ = true;
    }
    return highlight;
}

// The size lasts only while the mark is its own target; for another target PlaceMarks sets it
// again from the target's rectangle.
void GuidePanel::SetMaskSize(platform::Vec2 size) {
    platform::RectTransform* markRect = mark ? mark->rectTransform() : nullptr;
    if (!markRect) return;
    markRect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x);
    markRect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y);
}

void GuidePanel::SetHead(std::shared_ptr<const platform::Sprite> sprite) {
    if (header && sprite) header->sprite = std::move(sprite);
}

platform::GameObject* GuidePanel::Mark() const { return ObjectOf(mark); }
platform::GameObject* GuidePanel::DialogBox() const { return dialogGo.Get(); }
platform::GameObject* GuidePanel::DialogButton() const { return ObjectOf(dialogBtn); }
platform::GameObject* GuidePanel::Target() const { return ObjectOf(target_); }

platform::Vec3 GuidePanel::OverlayPoint(platform::Vec3 world) const {
    const platform::Camera* camera = platform::Camera::Main(engine());
    const platform::RectTransform* markRect = mark ? mark->rectTransform() : nullptr;
    // Without a camera or a mark, the world point comes back unconverted.
    if (!camera || !markRect) return world;
    const platform::Vec3 screen = camera->WorldToScreenPoint(world);
    return markRect->ScreenPointToWorldPoint(screen.xy()).value_or(world);
}

void GuidePanel::OnUpdate() {
    // Covers a target destroyed since ShowDialog as well as none given; the marks must not stay
    // behind.
    if (!target_) {
        if (mark && mark->gameObject().activeSelf()) ShowMarks(false);
        return;
    }
    if (target_.Get() == mark.Get()) {
        // A highlight on a fixed point has nothing to follow.
        if (!followsWorldObject_) return;
        if (!worldTarget_ || !worldTarget_->activeInHierarchy()) {
            followsWorldObject_ = false;
            // The world object under the highlight is gone: nothing is left to tap there.
            target_.Reset();
            // The filter holds its own handle, so clearing target_ alone would still let presses
            // through.
            if (markPanel) markPanel->target = nullptr;
            ShowMarks(false);
            return;
        }
        mark->transform().SetPosition(OverlayPoint(worldTarget_->transform().position()));
        // The mark has just moved; this brings the fingers along.
        PlaceMarks();
        return;
    }
    const bool shown = Shown(target_);
    // A hidden target keeps its handle, so the marks return when it is shown again.
    ShowMarks(shown);
    if (shown) PlaceMarks();
}

// The tap callback captures this panel, so the subscription ends with it.
void GuidePanel::OnDestroy() { dialogTap_.Reset(); }

}  // namespace Vexel
