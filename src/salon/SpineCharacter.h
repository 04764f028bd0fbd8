/*
 * Declares the avatar component with its animation names and turning state. The caller feeds it a
 * direction through SetCurDirection, which with autoSwitchIdleWalk on selects the loop and the
 * facing; the remaining methods override single aspects of the look.
 */
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Vexel {

// The animated avatar of a character: idle or walk loop and facing from the walk direction.
class SpineCharacter : public platform::Component {
public:
    static constexpr const char* stand = "daiji";
    static constexpr const char* move = "zoulu";
    static constexpr const char* sitDown = "zuoxia";
    static constexpr const char* sit = "zuozhe";
    static constexpr const char* standUp = "qili";
    static constexpr const char* lifa = "lifa";
    static constexpr const char* lifazhong = "lifazhong";
    static constexpr const char* newStand = "daiji_xin";
    static constexpr const char* newMove = "zoulu_xin";
    static constexpr const char* newSitDown = "zuoxia_xin";
    static constexpr const char* newSit = "zuozhe_xin";
    static constexpr const char* newStandUp = "qili_xin";
    // Consecutive walking frames in a new horizontal direction before the avatar turns.
    static constexpr int FramesToTurn = 6;

    // When false, SetCurDirection only stores the direction, and both loop and facing are left to
    // other callers.
    bool autoSwitchIdleWalk = true;
    std::string idle = stand;
    std::string walk = move;
    platform::Handle<platform::SkeletonAnimation> skAnim;
    platform::Vec2 curDirection{};
    // The side last walked towards, 1 or -1; the skeleton itself follows only when flipBuffer
    // reaches FramesToTurn.
    float flipx = 1;
    int flipBuffer = 0;

    platform::Vec2 CurDirection() const { return curDirection; }
    void SetCurDirection(platform::Vec2 direction);
    void PlayLoopAnimIfNotPlaying(std::string_view animNamte);
    // Leaves flipx alone, so automatic turning can overwrite the forced side during a walk.
    void ForceFlipX(int flip);
    void SetAnimPlaySpeed(float timeScale);
    void SetMaskEnable(bool b);
    // Changes only the loop names; the new loop shows at the next automatic switch.
    void SetNoHair();

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
