/*
 * Runs the hairstyle bubble from Init to a single confirmation. Init attaches it to the guest,
 * records it in the static registry and may start the automatic confirmation; taps and that
 * routine both end in Confirm, which starts the work, unregisters and destroys the bubble. All
 * bubbles share one finger marker, which is hidden when its target unregisters. The tutorial holds
 * confirmation back until its step reaches 6.
 */
#include "salon/ChoosehairBubble.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "salon/GameContext.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "core/SDK.h"
#include "core/links/FingerMarker.h"
#include "core/links/TutorialLink.h"
#include "ui/GuideManager.h"
#include "world/EmployeeManager.h"

namespace Vexel {

namespace {

// Null both when there is no guide and when it is not running, so callers test one pointer.
GuideManager* RunningGuide() {
    GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide() ? guide : nullptr;
}

}  // namespace

void ChoosehairBubble::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("hairstyle", hairstyle);
    fields.Read("bubbleOffset", bubbleOffset);
}

// Call once per bubble: each call adds a registry entry.
void ChoosehairBubble::Init(Tourist& guest, std::shared_ptr<const platform::Sprite> icon, std::function<void()> start) {
    if (const GameContext* context = GameContext::Ctx(); context && context->sceneUIPanel)
        transform().SetParent(&context->sceneUIPanel->transform(), false);
    transform().localScale = platform::Vec3::One();
    if (hairstyle) {
        hairstyle->sprite = std::move(icon);
        hairstyle->SetNativeSize();
    }
    StartWorkAction = std::move(start);
    // Must be set before FollowGuest, which uses the handle unchecked.
    followTourist = guest;
    FollowGuest();
    if (const EmployeeManager* staff = EmployeeManager::Instance(); staff && staff->IsXiaoAiWorking())
        StartRoutine(autoConfirm());
    // Appending at creation is what keeps the registry oldest first.
    bubbleRecordDic.emplace_back(*this, engine().clock().Now());
    GuideSteps();
}

// Acts at step 4 alone. The nested callbacks move the guide to 5 and then 6, where the last call
// points at this bubble and Confirm begins to accept.
void ChoosehairBubble::GuideSteps() {
    GuideManager* guide = RunningGuide();
    if (!guide || guide->GuideStep() != 4) return;
    // The callbacks can outlive the bubble, so they carry a handle to its object and not `this`.
    platform::Handle<platform::GameObject> self = gameObject();
    TutorialLink::Get().DoGuide(nullptr, "key_guid_4", 2, true, [self] {
        SDK::gt_xinshou("lifa");
        if (GuideManager* step = GuideManager::Instance()) step->SetGuideStep(5);
        TutorialLink::Get().DoGuide(nullptr, "key_guid_5", 2, true, [self] {
            if (GuideManager* step = GuideManager::Instance()) step->SetGuideStep(6);
            TutorialLink::Get().DoGuide(self.Get(), "key_guid_6", 2, true, nullptr);
        });
    });
}

void ChoosehairBubble::FollowGuest() {
    const platform::Vec3 at = followTourist->transform().position();
    // Keeps the bubble's own z and follows the guest in x and y.
    transform().SetPosition({at.x + bubbleOffset.x, at.y + bubbleOffset.y, transform().position().z});
}

void ChoosehairBubble::OnUpdate() {
    if (followTourist) {
        FollowGuest();
        return;
    }
    // The guest is gone (its seat turns idle by itself): nothing is left to confirm.
    Unregister();
    engine().Destroy(gameObject());
}

// Confirm may still refuse after the wait, for example at guide step 5; the routine does not try
// again, and the bubble stays open for a tap.
platform::Routine ChoosehairBubble::autoConfirm() {
    co_await platform::WaitSeconds{0.5};
    Confirm();
}

// Covers bubbles already open when automatic confirmation begins; Init handles those created
// later.
void ChoosehairBubble::OnAutoConfirmStart() {
    for (ChoosehairBubble* bubble : OpenBubbles())
        if (!bubble->isConfirmed) bubble->StartRoutine(bubble->autoConfirm());
}

void ChoosehairBubble::Confirm() {
    GuideManager* guide = RunningGuide();
    if ((guide && guide->GuideStep() < 6) || isConfirmed) return;
    // Set before the action runs, so a second tap or a pending routine cannot start the work
    // twice.
    isConfirmed = true;
    if (StartWorkAction) StartWorkAction();
    Unregister();
    GameEvents::Notification(Notify::CutHair, NotifyBody("CutHair", this));
    engine().Destroy(gameObject());
    // Uses the guide fetched at the top: a confirmation at step 6 moves it to 7 and ends the
    // pointing.
    if (guide && guide->GuideStep() == 6) {
        guide->SetGuideStep(7);
        TutorialLink::Get().StopGuide();
        SDK::gt_xinshou("dianjiqipao");
    }
}

void ChoosehairBubble::Unregister() {
    // Also sweeps out entries whose bubble has died. Running again from OnDestroy after Confirm
    // does no harm, since the entry is already gone.
    std::erase_if(bubbleRecordDic, [this](const auto& entry) { return !entry.first || entry.first == this; });
    if (currentFingerTarget == this) HideFingerTips();
}

void ChoosehairBubble::OnDestroy() { Unregister(); }

// Returns a separate list, so a caller can walk it while confirmations edit the registry. The
// pointers are for immediate use, as they do not track destruction.
std::vector<ChoosehairBubble*> ChoosehairBubble::OpenBubbles() {
    std::vector<ChoosehairBubble*> open;
    for (const auto& [bubble, created] : bubbleRecordDic)
        if (bubble) open.push_back(bubble.Get());
    return open;
}

// The marker is created on first use and then moved from bubble to bubble. If it cannot be
// created, the showing flag and target stay unchanged.
void ChoosehairBubble::ShowFingerTip(ChoosehairBubble& bubble) {
    if (!fingerTip) {
        const TouristsManager* guests = TouristsManager::Instance();
        if (!guests || !guests->fingerprefab) return;
        const GameContext* context = GameContext::Ctx();
        fingerTip = bubble.engine().Instantiate(*guests->fingerprefab, context ? context->sceneUIPanel.Get() : nullptr);
    }
    fingerTip->SetActive(true);
    if (auto* marker = fingerTip->GetComponent<FingerMarker>())
        marker->Init(bubble.transform(), {0, 0}, FingerStyle::Normal);
    IsFingerTipShowing = true;
    currentFingerTarget = bubble;
}

void ChoosehairBubble::HideFingerTips() {
    // Hidden and kept for the next bubble, not destroyed.
    if (fingerTip) fingerTip->SetActive(false);
    IsFingerTipShowing = false;
    currentFingerTarget.Reset();
}

}  // namespace Vexel
