#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class Tourist;

// The bubble over a seated guest with the hairstyle drawn for it. Confirming it (a tap, or the
// apprentice after 0.5 s) starts the haircut. Open bubbles are kept in a registry from which the
// haircut station picks one left waiting too long to point the shared finger at.
class ChoosehairBubble : public platform::Component, public platform::PointerClickHandler {
public:
    platform::Handle<platform::Image> hairstyle;
    platform::Vec2 bubbleOffset{};
    std::function<void()> StartWorkAction;
    platform::Handle<Tourist> followTourist;
    bool isConfirmed = false;

    static inline bool IsFingerTipShowing = false;
    static inline platform::Handle<ChoosehairBubble> currentFingerTarget;
    static inline platform::Handle<platform::GameObject> fingerTip;
    // The open bubbles with the local time each was created, oldest first.
    static inline std::vector<std::pair<platform::Handle<ChoosehairBubble>, platform::DateTime>> bubbleRecordDic;

    void Init(Tourist& guest, std::shared_ptr<const platform::Sprite> icon, std::function<void()> start);
    // The player's tap.
    void OnPointerClick(platform::PointerEventData&) override { Confirm(); }
    platform::Routine autoConfirm();
    static void OnAutoConfirmStart();
    static void ShowFingerTip(ChoosehairBubble& bubble);
    static void HideFingerTips();
    // The live open bubbles, oldest first.
    static std::vector<ChoosehairBubble*> OpenBubbles();

    void LoadFields(platform::FieldReader& fields) override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Confirm();
    void FollowGuest();
    void Unregister();
    void GuideSteps();
};

}  // namespace Vexel
