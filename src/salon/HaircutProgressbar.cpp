/*
 * Raises an image's fill from 0 to 1 with a tween while each frame puts the bar back at its offset
 * from the target. Init has to come before OnStart, which hands the stored duration to the tween.
 * The tween's completion removes the bar.
 */
#include "salon/HaircutProgressbar.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "salon/GameContext.h"

namespace Vexel {

void HaircutProgressbar::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("fill", fill);
    fields.Read("offset", offset);
}

void HaircutProgressbar::Init(platform::Transform& follow, float time) {
    if (const GameContext* context = GameContext::Ctx(); context && context->sceneUIPanel)
        transform().SetParent(&context->sceneUIPanel->transform(), false);
    transform().localScale = platform::Vec3::One();
    followTran = follow.gameObject();
    duration = time;
    Follow();
}

void HaircutProgressbar::OnStart() {
    platform::Handle<platform::GameObject> bar = gameObject();
    // Without an image no tween would ever complete and remove the bar, so it goes at once.
    if (!fill) {
        engine().Destroy(gameObject());
        return;
    }
    platform::Image* image = fill.Get();
    image->SetFillAmount(0);
    // OutQuad starts fast: at half the duration the bar is already 75% full.
    platform::TweenModule::Of(engine())
        .To(
            image, platform::ObjectTweens::AliveWhile(*image), [image] { return image->fillAmount(); },
            [image](float amount) { image->SetFillAmount(amount); }, 1.0f, duration)
        .SetEase(platform::Ease::OutQuad)
        .OnComplete([bar] {
            if (bar) bar->engine().Destroy(*bar);
        });
}

void HaircutProgressbar::OnUpdate() { Follow(); }

void HaircutProgressbar::Follow() {
    // Once the target is gone, the bar stays where it last was.
    if (!followTran) return;
    const platform::Vec3 at = followTran->transform().position();
    transform().SetPosition({at.x + offset.x, at.y + offset.y, transform().position().z});
}

}  // namespace Vexel
