#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "salon/AbstractCharacter.h"
#include "world/SpineEffect.h"

namespace platform {
class GameObject;
}

namespace Vexel {

struct Employee;

// Base of every hired member of staff: its group, its walking character, the work or rest state
// the staff clock puts it in, and the chatter it says over its head while working or resting.
// Each kind extends StartWork and StartRest with its own job.
class IEmpolyee : public platform::Component {
public:
    static constexpr double WorkChatterInterval = 6;
    static constexpr double RestChatterInterval = 8;
    static constexpr int WorkChatterCondition = 3;
    static constexpr int RestChatterCondition = 1;

    int32_t GroupId = 0;
    platform::Handle<SpineEffect> restEffect;
    platform::Handle<AbstractCharacter> character;
    platform::RoutineHandle restDialogRoutine;
    platform::RoutineHandle workDialogRoutine;

    bool IsWorking() const { return isWorking_; }
    virtual void StartWork();
    virtual void StartRest();

    // The group's table row at its saved level; none when the group or the row is missing.
    const Employee* Row() const;
    // What this member of staff has done since the scene started (coins picked, tips thrown, ...).
    int64_t JobsDone() const { return jobsDone_; }

    void LoadFields(platform::FieldReader& fields) override;

protected:
    void CountJob() { ++jobsDone_; }

    // Walking and the avatar, each doing nothing when the scene left the part out.
    void WalkTo(platform::Vec2 point, std::function<void()> arrived = nullptr);
    void WalkTo(const platform::Handle<platform::GameObject>& spot, std::function<void()> arrived = nullptr);
    void SetAutoSwitch(bool on);
    void Face(int flip);
    // Plays the animation once on track 0 and then runs `done`, unless this employee is gone by then.
    void PlayOnce(std::string_view animation, std::function<void()> done = nullptr);
    // Sits down facing `flip`: "zuoxia" once, then "zuozhe" looped.
    void SitDown(int flip);
    platform::Vec2 Position() const;
    static platform::Vec2 PointOf(const platform::Handle<platform::GameObject>& spot);

private:
    platform::Routine Chatter(double interval, int condition);
    void StopChatter();

    bool isWorking_ = false;
    int64_t jobsDone_ = 0;
};

}  // namespace Vexel
