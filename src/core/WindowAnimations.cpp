// The window and widget animations of Utils: each returns the sequence it builds so that a
// caller can chain or stop it.
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"

namespace Vexel {
namespace {
// Also the length of the fades and of ScaleIn and ScaleOut, so a change here alters all of them.
constexpr double PopSeconds = 0.15;
// Start size of the pop-in and end size of the pop-out.
constexpr float PopFrom = 0.6f;

// Builds the one-step scaling that showing and hiding share. It ties the sequence to the game
// object through the target and its alive condition, and leaves the completion callback to the
// caller.
platform::Sequence ScaleSequence(platform::Transform& tran, platform::Vec3 end, platform::Ease ease) {
    auto& tweens = platform::TweenModule::Of(tran.gameObject().engine());
    platform::Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(&tran.gameObject(), platform::ObjectTweens::AliveWhile(tran.gameObject()));
    sequence.Append(platform::ObjectTweens::Scale(tran, end, PopSeconds).SetEase(ease));
    return sequence;
}
// Activates the object at `from` of its size, then grows it to full size.
platform::Sequence GrowShown(platform::Transform& tran, float from, platform::Ease ease, std::function<void()> action) {
    // The start scale is set before activation, so the object does not become active at the size
    // it had before. This also undoes the reduced scale that ShrinkHidden leaves behind.
    tran.localScale = platform::Vec3::One() * from;
    tran.gameObject().SetActive(true);
    platform::Sequence sequence = ScaleSequence(tran, platform::Vec3::One(), ease);
    if (action) sequence.OnComplete(std::move(action));
    return sequence;
}

// Shrinks the object to `to` of its size, then deactivates it before the callback runs.
platform::Sequence ShrinkHidden(platform::Transform& tran, float to, platform::Ease ease, std::function<void()> action) {
    platform::Sequence sequence = ScaleSequence(tran, platform::Vec3::One() * to, ease);
    // The callback runs after this function has returned, so it holds a handle it can test instead
    // of a reference that might dangle.
    platform::Handle<platform::GameObject> object = tran.gameObject();
    sequence.OnComplete([object, action = std::move(action)] {
        // Only the deactivation depends on the handle; the action is called even when the object
        // is gone. The scale is not restored here: after PopHideWindow the object stays at 0.6, so
        // showing it again should go through GrowShown or reset the scale.
        if (object) object->SetActive(false);
        if (action) action();
    });
    return sequence;
}
}  // namespace

// OutBack runs slightly past full size before it settles, which gives the window its bounce.
platform::Sequence Utils::PopShowWindow(platform::Transform& _tran, std::function<void()> _action) {
    return GrowShown(_tran, PopFrom, platform::Ease::OutBack, std::move(_action));
}

// InBack mirrors the opening: the window swells a little before it shrinks.
platform::Sequence Utils::PopHideWindow(platform::Transform& _tran, std::function<void()> _action) {
    return ShrinkHidden(_tran, PopFrom, platform::Ease::InBack, std::move(_action));
}

platform::Sequence Utils::ButtonClick(platform::Transform& _tran, std::function<void()> _action) {
    // Without a sound manager the press stays silent but still animates. The sound starts at the
    // call, not as a step of the sequence.
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("BtnClick");
    auto& tweens = platform::TweenModule::Of(_tran.gameObject().engine());
    platform::Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(&_tran.gameObject(), platform::ObjectTweens::AliveWhile(_tran.gameObject()));
    // Both sizes are absolute, not relative to the current scale, so the button ends at scale 1
    // whatever it had before. The two steps run one after the other, and the action follows after
    // 0.1 s.
    sequence.Append(platform::ObjectTweens::Scale(_tran, platform::Vec3::One() * 0.9f, 0.05));
    sequence.Append(platform::ObjectTweens::Scale(_tran, platform::Vec3::One(), 0.05));
    if (_action) sequence.OnComplete(std::move(_action));
    return sequence;
}

platform::Sequence Utils::FadeIn(platform::Image& _img, float _endValue, std::function<void()> _action) {
    auto& tweens = platform::TweenModule::Of(_img.engine());
    platform::Handle<platform::Image> image = _img;
    platform::Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(&_img, [image] { return bool(image); });
    // The tween reads and writes the alpha through the captured handle. The getter and setter do
    // not test it themselves; they rely on the condition passed before them.
    sequence.Append(tweens.To(&_img, [image] { return bool(image); }, [image] { return image->alpha(); },
                              [image](float a) { image->SetAlpha(a); }, _endValue, PopSeconds));
    if (_action) sequence.OnComplete(std::move(_action));
    return sequence;
}

// The same tween as FadeIn: an end value of 0 makes the image vanish, and the image is not
// deactivated afterwards.
platform::Sequence Utils::FadeOut(platform::Image& _img, float _endValue, std::function<void()> _action) {
    return FadeIn(_img, _endValue, std::move(_action));
}

// Starts from scale 0 and, unlike the pop, does not overshoot, since OutQuad only slows down
// towards the end.
platform::Sequence Utils::ScaleIn(platform::Transform& tran, std::function<void()> action) {
    return GrowShown(tran, 0, platform::Ease::OutQuad, std::move(action));
}

platform::Sequence Utils::ScaleOut(platform::Transform& tran, std::function<void()> action) {
    return ShrinkHidden(tran, 0, platform::Ease::OutQuad, std::move(action));
}

}  // namespace Vexel
