#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "salon/AbstractCharacter.h"
#include "salon/AbstractGuest.h"
#include "salon/GuestQueue.h"
#include "salon/IQueueUp.h"
#include "salon/ServiceType.h"

namespace Vexel {

// The ordinary guest: waits in station lines, remembers the services it has had, plays what the
// stations ask of it, wears its new hairstyle and supplies its customer group's skill.
class Tourist : public AbstractGuest, public IQueueUp {
public:
    enum class State : int32_t { ENTER = 0, LEAVE = 1, VISIT = 2, None = 3 };

    static constexpr const char* effLifa = "lifa";
    static constexpr const char* effZhanshi = "zhanshi";

    platform::Handle<AbstractCharacter> character;
    platform::Handle<platform::SpriteRenderer> hairRenderer;
    platform::Handle<platform::SkeletonAnimation> hairEffect;
    platform::Handle<platform::SortingGroup> sortingGroup;
    bool IsHairChanged = false;
    State CurrentState = State::None;
    // The kinds had or declined during this visit; none until Init.
    std::optional<std::vector<ServiceType>> completedServices;
    platform::Handle<GuestQueue> currentQueue;

    // Waiting lines.
    void OnEnqueue(GuestQueue& queue) override { currentQueue = queue; }
    void SetQueuePosition(platform::Vec2 pos) override;
    bool IsInPosition(platform::Vec2 pos) const override;
    void OnDequeue() override { currentQueue.Reset(); }

    void Init();
    void PlaySitDown();
    void PlayCutHair();
    void ShowWorkEffect();
    void SetHair(std::shared_ptr<const platform::Sprite> sp);
    void ShowFinishEffect();
    void HideEffect();
    void PlayNailArt();
    void PlayZuliao();
    void PlaySPA(platform::Vec2 InPos);
    void FinishSPA(platform::Vec2 OutPos);
    void PlayMeiRong(platform::Vec2 InPos);
    void FinishMeiRong(platform::Vec2 OutPos);
    void AutoIdlWalk();

    // The customer group's skill: 0 price multiplier, 1 repeat and speed-up, 2 extra prestige,
    // 3 extra gold. Unusable skill data is logged and gives the neutral result.
    int32_t GetSkillType() const;
    int64_t Skill0_Multiple(int64_t baseReward) const;
    std::pair<int32_t, float> Skill1_RepeatAndSpeedUp(float baseDuration) const;
    int32_t Skill2_ExtraPrestige() const;
    int32_t Skill3_ExtraRareCurrency() const;
    // A hairstyle group the customer group likes among the researched ones (0 when none).
    int32_t ChooseHairstyle() const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;

private:
    std::pair<int32_t, int32_t> SkillValues() const;
    // A skill worked out from the guest's two skill values; a broken skill is logged with the
    // failure text (the group and the error filled in) and has no effect.
    template <class Result, class Use>
    Result ApplySkill(const char* failure, Result noEffect, Use use) const;
    int32_t ChanceOf(int32_t percentMinusOne, int32_t amount) const;
    SpineCharacter* Avatar() const;
    void SwitchAutomatic(bool on);
    void FaceTo(int flip);
    void MoveTo(platform::Vec2 point);
    void SetAlpha(float alpha);
    void Fade(float alpha, float duration, std::function<void()> done);
};

}  // namespace Vexel
