/*
 * Plays a timed show on a group of skeletons: Show starts the entrance and queues the walking
 * loop, then one timer leads to Finish and a second to Hide.
 */
#include "world/XuanchuanQiQiuRen.h"

#include "core/SoundManager.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Vexel {

void XuanchuanQiQiuRen::LoadFields(platform::FieldReader& fields) { fields.ReadComponents("qiQiuRen", qiQiuRen); }

void XuanchuanQiQiuRen::Show(float duration) {
    // Drops the timers of an earlier show. Otherwise a 10 s show started 8 s into another would be
    // ended after 2 s.
    CancelInvoke();
    for (const auto& clown : qiQiuRen) {
        if (!clown) continue;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Clown");
        clown->gameObject().SetActive(true);
        clown->state().SetAnimation(0, "chuaxian", false);
        clown->state().AddAnimation(0, "xuanchuan", true);
    }
    Invoke("Finish", duration, [this] { Finish(); });
}

void XuanchuanQiQiuRen::Finish() {
    for (const auto& clown : qiQiuRen)
        if (clown) clown->state().SetAnimation(0, "xiaoshi", false);
    Invoke("Hide", 0.5, [this] { Hide(); });
}

void XuanchuanQiQiuRen::Hide() {
    for (const auto& clown : qiQiuRen)
        if (clown) clown->gameObject().SetActive(false);
}

}  // namespace Vexel
