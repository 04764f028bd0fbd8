/*
 * Stages one guest's visit: stations call the Play methods to pose, move and fade it, and the
 * matching Finish methods or AutoIdlWalk to return it to ordinary walking. The animation calls
 * share track 0 of the avatar's skeleton, so each new pose replaces the last, while the hair and
 * its effect are separate objects that must be handled alongside. Missing visual parts are skipped
 * rather than treated as errors. The skill methods and the hairstyle choice instead read the
 * customer group's data row and fall back to a neutral result when it cannot be used.
 */
#include "salon/Tourist.h"

#include <algorithm>
#include <stdexcept>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"
#include "core/Saturating.h"
#include "core/TextFormat.h"
#include "core/TextList.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "core/SoundManager.h"

namespace Vexel {

namespace {

constexpr float FadeSeconds = 0.7f;

std::string FormatError(std::string_view pattern, int32_t group, const std::string& error) {
    return TextFormat::Format(pattern, {std::to_string(group), error});
}

}  // namespace

void Tourist::LoadFields(platform::FieldReader& fields) {
    AbstractGuest::LoadFields(fields);
    // Only the character is mandatory, because TouristsManager calls through it without a null
    // check; the three components below are tested wherever they are used.
    if (!fields.ReadComponent("character", character) || !character)
        fields.Fail("character", "a guest needs its walking character");
    fields.ReadComponent("hairRenderer", hairRenderer);
    fields.ReadComponent("hairEffect", hairEffect);
    fields.ReadComponent("sortingGroup", sortingGroup);
}

void Tourist::OnStart() { HideEffect(); }

void Tourist::Init() {
    CurrentState = State::None;
    // Replaces the whole list, so calling Init again also forgets the services of an earlier
    // visit.
    completedServices.emplace();
}

void Tourist::SetQueuePosition(platform::Vec2 pos) {
    // Moving up in the line has no arrival action, hence the null callback; IsInPosition answers
    // whether the place has been reached.
    if (character) character->SetDestination(pos, nullptr);
}

bool Tourist::IsInPosition(platform::Vec2 pos) const {
    // Depth is ignored, and the tolerance spares the guest from having to stand exactly on the
    // point.
    return platform::Vec2::Distance(transform().position().xy(), pos) < 0.2f;
}

SpineCharacter* Tourist::Avatar() const { return character ? character->avatar.Get() : nullptr; }

void Tourist::SwitchAutomatic(bool on) {
    if (SpineCharacter* avatar = Avatar()) avatar->autoSwitchIdleWalk = on;
}

void Tourist::FaceTo(int flip) {
    if (SpineCharacter* avatar = Avatar()) avatar->ForceFlipX(flip);
}

void Tourist::MoveTo(platform::Vec2 point) {
    // Only x and y change; the depth is carried over so that a jump does not alter it.
    const float z = transform().position().z;
    transform().SetPosition({point.x, point.y, z});
}

void Tourist::PlaySitDown() {
    SpineCharacter* avatar = Avatar();
    if (!avatar || !avatar->skAnim) return;
    // Within this class the switch stays off until AutoIdlWalk, FinishSPA or FinishMeiRong turns
    // it on again, so a seated guest must pass through one of them before walking.
    avatar->autoSwitchIdleWalk = false;
    avatar->ForceFlipX(1);
    avatar->SetNoHair();
    avatar->skAnim->state().SetAnimation(0, SpineCharacter::sitDown, false);
    // Queued behind the one-shot above: the guest sits down once, then the seated loop runs until
    // something else is set on track 0.
    avatar->skAnim->state().AddAnimation(0, SpineCharacter::sit, true);
}

void Tourist::PlayCutHair() {
    SpineCharacter* avatar = Avatar();
    if (!avatar || !avatar->skAnim) return;
    avatar->autoSwitchIdleWalk = false;
    character->Stand();
    avatar->ForceFlipX(1);
    avatar->SetNoHair();
    auto& state = avatar->skAnim->state();
    state.SetAnimation(0, SpineCharacter::sitDown, false);
    // Middle part of a chain of three: sit down, one pass of the haircut, then the seated loop.
    // Using SetAnimation here would cut off the sitting down.
    state.AddAnimation(0, SpineCharacter::lifazhong, false);
    state.AddAnimation(0, SpineCharacter::newSit, true);
    // The effect runs on its own timer, not on an animation event, so changing the length of the
    // sit-down animation does not move its start.
    Invoke("ShowWorkEffect", 0.8, [this] { ShowWorkEffect(); });
}

void Tourist::ShowWorkEffect() {
    if (!hairEffect) return;
    hairEffect->gameObject().SetActive(true);
    hairEffect->state().SetAnimation(0, effLifa, true);
}

// Ends a haircut. The flag and the sprite are set before the notification goes out, so its
// listeners already find the new hair on the guest; without a hair renderer the flag, sound and
// notification still happen.
void Tourist::SetHair(std::shared_ptr<const platform::Sprite> sp) {
    IsHairChanged = true;
    if (hairRenderer) hairRenderer->sprite = std::move(sp);
    ShowFinishEffect();
    // The finish effect loops, so it needs this timer to end it after two seconds.
    Invoke("HideEffect", 2, [this] { HideEffect(); });
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Haircutcompleted");
    GameEvents::Notification(Notify::CutHairFinish, NotifyBody("tourist", this));
}

void Tourist::ShowFinishEffect() {
    if (!hairEffect) return;
    hairEffect->gameObject().SetActive(true);
    // Same track as the effect started by ShowWorkEffect, which this therefore replaces.
    hairEffect->state().SetAnimation(0, effZhanshi, true);
}

void Tourist::HideEffect() {
    if (hairEffect) hairEffect->gameObject().SetActive(false);
}

void Tourist::PlayNailArt() {
    SpineCharacter* avatar = Avatar();
    if (!avatar || !avatar->skAnim) return;
    avatar->autoSwitchIdleWalk = false;
    avatar->ForceFlipX(1);
    avatar->skAnim->state().SetAnimation(0, SpineCharacter::newSitDown, false);
    avatar->skAnim->state().AddAnimation(0, SpineCharacter::newSit, true);
}

void Tourist::PlayZuliao() {
    PlayNailArt();
    // The tilt outlasts the pose; AutoIdlWalk sets the rotation back to 0.
    transform().localRotation = 30;
}

void Tourist::AutoIdlWalk() {
    SwitchAutomatic(true);
    transform().localRotation = 0;
}

void Tourist::SetAlpha(float alpha) {
    if (hairRenderer) hairRenderer->color.a = alpha;
    if (SpineCharacter* avatar = Avatar(); avatar && avatar->skAnim) avatar->skAnim->skeleton().SetAlpha(alpha);
}

// Fades hair and skeleton side by side from their current alpha, but done hangs on the skeleton's
// tween alone. Without a skeleton done runs at once, inside this call, even if the hair is still
// fading.
void Tourist::Fade(float alpha, float duration, std::function<void()> done) {
    auto& tweens = platform::TweenModule::Of(engine());
    if (hairRenderer) {
        platform::SpriteRenderer* hair = hairRenderer.Get();
        // The lambdas hold a raw pointer, so the tween is bound to the renderer's lifetime.
        tweens.To(
            hair, platform::ObjectTweens::AliveWhile(*hair), [hair] { return hair->color.a; },
            [hair](float a) { hair->color.a = a; }, alpha, duration);
    }
    SpineCharacter* avatar = Avatar();
    if (!avatar || !avatar->skAnim) {
        if (done) done();
        return;
    }
    platform::SkeletonAnimation* skeleton = avatar->skAnim.Get();
    tweens
        .To(
            skeleton, platform::ObjectTweens::AliveWhile(*skeleton),
            [skeleton] { return skeleton->skeleton().Alpha(); },
            [skeleton](float a) { skeleton->skeleton().SetAlpha(a); }, alpha, duration)
        .SetLink(platform::ObjectTweens::AliveWhile(*this))
        .OnComplete(std::move(done));
}

void Tourist::PlaySPA(platform::Vec2 InPos) {
    SwitchAutomatic(false);
    if (character) character->Stand();
    if (SpineCharacter* avatar = Avatar()) avatar->PlayLoopAnimIfNotPlaying(avatar->idle);
    FaceTo(-1);
    Fade(0, FadeSeconds, [this, InPos] {
        MoveTo(InPos);
        if (SpineCharacter* avatar = Avatar()) avatar->SetMaskEnable(true);
        FaceTo(1);
        Fade(1, FadeSeconds, nullptr);
    });
}

void Tourist::FinishSPA(platform::Vec2 OutPos) {
    SwitchAutomatic(true);
    MoveTo(OutPos);
    if (SpineCharacter* avatar = Avatar()) avatar->SetMaskEnable(false);
    // Fade starts from the current alpha, so it has to be set to 0 first for the guest to fade in
    // at the exit.
    SetAlpha(0);
    Fade(1, FadeSeconds, [this] {
        // Walking resumes only once the guest is fully visible again.
        if (character) character->CarryOn();
    });
}

void Tourist::PlayMeiRong(platform::Vec2 InPos) {
    SwitchAutomatic(false);
    if (character) character->Stand();
    FaceTo(-1);
    if (SpineCharacter* avatar = Avatar(); avatar && avatar->skAnim)
        avatar->skAnim->state().SetAnimation(0, SpineCharacter::newSit, true);
    Fade(0, FadeSeconds, [this, InPos] {
        MoveTo(InPos);
        FaceTo(1);
        // Rotation and sorting order change while the guest is invisible; FinishMeiRong puts them
        // back to 0 and 1.
        transform().localRotation = 240;
        if (sortingGroup) sortingGroup->sortingOrder = 2;
        Fade(1, FadeSeconds, nullptr);
    });
}

void Tourist::FinishMeiRong(platform::Vec2 OutPos) {
    SwitchAutomatic(true);
    MoveTo(OutPos);
    SetAlpha(0);
    transform().localRotation = 0;
    if (sortingGroup) sortingGroup->sortingOrder = 1;
    Fade(1, FadeSeconds, [this] {
        if (character) character->CarryOn();
    });
}

int32_t Tourist::GetSkillType() const { return DataManager::Instance().GetCustomer(groupId).SkillTpye; }

std::pair<int32_t, int32_t> Tourist::SkillValues() const {
    const std::vector<int> values = TextList::Ints(DataManager::Instance().GetCustomer(groupId).SkillVal);
    // Throws instead of guessing; ApplySkill catches it and returns the neutral result. Numbers
    // beyond the second are ignored.
    if (values.size() < 2) throw std::invalid_argument("the skill needs two numbers");
    return {values[0], values[1]};
}

int32_t Tourist::ChanceOf(int32_t percentMinusOne, int32_t amount) const {
    // The bound itself wins: with percentMinusOne 9, a draw of 9 pays the amount and a draw of 10
    // pays 0.
    return engine().random().Range(0, 100) <= percentMinusOne ? amount : 0;
}

template <class Result, class Use>
Result Tourist::ApplySkill(const char* failure, Result noEffect, Use use) const {
    // The try covers both reading the values and using them, so an exception from either is logged
    // and the caller still gets noEffect.
    try {
        const auto [x, y] = SkillValues();
        return use(x, y);
    } catch (const std::exception& error) {
        platform::Log::Error(FormatError(failure, groupId, error.what()));
        return noEffect;
    }
}

int64_t Tourist::Skill0_Multiple(int64_t baseReward) const {
    return ApplySkill("顾客{0}收入翻倍技能错误,忽略技能效果。exception:{1}", baseReward, [&](int32_t x, int32_t y) {
        // With x 19 and y 2, a draw of 19 turns a reward of 500 into 1000, while a draw of 20
        // leaves it at 500. The multiplication saturates rather than overflows.
        if (engine().random().Range(0, 100) > x) return baseReward;
        return SaturatingMultiply(baseReward, int64_t(y));
    });
}

std::pair<int32_t, float> Tourist::Skill1_RepeatAndSpeedUp(float baseDuration) const {
    return ApplySkill("顾客{0}理发加速，重复理发技能错误,忽略技能效果。exception:{1}", std::pair<int32_t, float>{0, baseDuration},
                      [&](int32_t x, int32_t y) {
                          // A speed-up of -100 % or less would make the haircut endless or negative.
                          return std::pair<int32_t, float>{x, baseDuration * 100.0f / float(std::max(y + 100, 1))};
                      });
}

int32_t Tourist::Skill2_ExtraPrestige() const {
    return ApplySkill("顾客{0}额外给予声望技能错误，忽略技能效果,exception:{1}", 0,
                      [&](int32_t x, int32_t y) { return ChanceOf(x, y); });
}

int32_t Tourist::Skill3_ExtraRareCurrency() const {
    return ApplySkill("顾客{0}额外给稀有货币技能错误，忽略技能效果,exception:{1}", 0,
                      [&](int32_t x, int32_t y) { return ChanceOf(x, y); });
}

int32_t Tourist::ChooseHairstyle() const {
    const BeanManager& beans = *BeanManager::Instance();
    std::vector<int32_t> researched;
    // One entry per unlocked hair, duplicates kept, so a group listed twice is twice as likely if
    // the draw is even.
    for (const HairBean::Hair* hair : beans.GetUnlockedHair()) researched.push_back(hair->HairGroup);
    const std::string& choice = DataManager::Instance().GetCustomer(groupId).HairChose;
    if (choice == "-1") return CollectionExtensions::Random(researched);
    try {
        std::string commas = choice;
        // The groups are separated by dots in the data: "3.7.12" becomes "3,7,12", and only groups
        // with a level above 0 stay in the draw.
        std::replace(commas.begin(), commas.end(), '.', ',');
        std::vector<int32_t> liked;
        for (int32_t group : TextList::Ints(commas))
            if (beans.GetHairLv(group) > 0) liked.push_back(group);
        return CollectionExtensions::Random(liked);
    } catch (const std::exception& error) {
        platform::Log::Error(FormatError("顾客{0}对应的发型尚未解锁,exception:{1}", groupId, error.what()));
        // Reached when reading the list or drawing from it throws; the guest then picks from
        // everything researched.
        return CollectionExtensions::Random(researched);
    }
}

}  // namespace Vexel
