#include "salon/HaircutProgressbar.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "salon/GameContext.h"

namespace Vexel {

void HaircutProgressbar::LoadFields(platform::FieldReader& fields) { fields.Read("offset", offset); }

void HaircutProgressbar::Init(platform::Transform& follow, float time) {
    if (const GameContext* context = GameContext::Ctx(); context && context->sceneUIPanel)
        transform().SetParent(&context->sceneUIPanel->transform(), false);
    transform().localScale = platform::Vec3::One();
    followTran = follow.gameObject();
    duration = time;
    Follow();
}

void HaircutProgressbar::OnStart() {
    fillAmount_ = 0;
    platform::Handle<platform::GameObject> bar = gameObject();
    platform::TweenModule::Of(engine())
        .To(this, platform::ObjectTweens::AliveWhile(*this), [this] { return fillAmount_; },
            [this](float amount) { fillAmount_ = amount; }, 1.0f, duration)
        .OnComplete([bar] {
            if (bar) bar->engine().Destroy(*bar);
        });
}

void HaircutProgressbar::OnUpdate() { Follow(); }

void HaircutProgressbar::Follow() {
    if (!followTran) return;
    const platform::Vec3 at = followTran->transform().position();
    transform().SetPosition({at.x + offset.x, at.y + offset.y, transform().position().z});
}

}  // namespace Vexel
