/*
 * Joins a skeleton's look and its playback to a scene object. LoadFields or SetSkeletonData
 * chooses the data, Initialize applies the stored skin and starting animation, and OnUpdate steps
 * the playback. skin_ and animation_ are what the next Initialize restores, so SetSkin and
 * SetAnimationName store a name only once it has been accepted.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <cmath>
#include <stdexcept>

#include "platform/EnabledComponents.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace platform {

// A state exists even before there is data, so state() can return a reference and the methods here
// need no null test.
SkeletonAnimation::SkeletonAnimation() : state_(std::make_unique<AnimationState>(nullptr)) { state_->ReportWhileAlive(*this); }

void SkeletonAnimation::LoadFields(FieldReader& fields) {
    std::string name;
    // The skeleton comes first: SetSkeletonData clears skin_ and animation_, and the names read
    // below are checked against the new data.
    if (fields.Read("skeleton", name)) {
        std::shared_ptr<const SkeletonData> data;
        try {
            data = SkeletonData::Load(fields.resources(), name);
        } catch (const std::invalid_argument& error) {
            fields.Fail("skeleton", error.what());
        }
        if (!data) fields.Fail("skeleton", "no skeleton '" + name + "'");
        SetSkeletonData(std::move(data));
    }
    if (fields.Read("skin", skin_) && !(Data() && Data()->HasSkin(skin_)))
        fields.Fail("skin", "the skeleton has no skin '" + skin_ + "'");
    if (fields.Read("animation", animation_) && !(Data() && Data()->FindAnimation(animation_)))
        fields.Fail("animation", "the skeleton has no animation '" + animation_ + "'");
    fields.Read("loop", loop);
    float timeScale = 1;
    if (fields.Read("timeScale", timeScale)) state_->SetTimeScale(timeScale);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The time scale lives in the state being replaced, so it is carried over by hand.
    float timeScale = state_->TimeScale();
    state_ = std::make_unique<AnimationState>(data);
    state_->ReportWhileAlive(*this);
    state_->SetTimeScale(timeScale);
    skeleton_ = Skeleton(std::move(data));
    skin_.clear();
    animation_.clear();
}

void SkeletonAnimation::OnCreate() { Initialize(); }

void SkeletonAnimation::OnEnable() { EnabledComponents<SkeletonAnimation>::Add(*this); }

void SkeletonAnimation::OnDisable() { EnabledComponents<SkeletonAnimation>::Remove(*this); }

void SkeletonAnimation::OnUpdate() { state_->Step(engine().DeltaTime()); }

void SkeletonAnimation::Initialize() {
    state_->Reset();
    skeleton_.Reset();
    if (!skin_.empty()) skeleton_.SetSkin(skin_);
    if (!animation_.empty()) state_->SetAnimation(0, animation_, loop);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!skeleton_.SetSkin(name)) return false;
    skin_ = std::string(name);
    return true;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    std::shared_ptr<TrackEntry> current = state_->Current(0);
    // Assigning the playing animation again does not restart it, but after a change of `loop` the
    // same name starts it anew.
    if (current && current->Name() == name && current->Loop() == loop) return;
    if (state_->SetAnimation(0, name, loop)->Playable()) animation_ = std::string(name);
}

Vec2 SkeletonAnimation::WorldSize() const {
    if (!Data()) return {};
    Vec3 scale = transform().lossyScale();
    Vec2 size = Data()->Size();
    // The absolute values keep a flipped skeleton's size positive: width 1.5 at object scale 2 and
    // ScaleX -1 gives 3.
    return {size.x * std::abs(scale.x * skeleton_.ScaleX()), size.y * std::abs(scale.y)};
}

}  // namespace platform
