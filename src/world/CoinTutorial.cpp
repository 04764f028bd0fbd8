/*
 * Drives tutorial steps 7 to 11 from the first coin. The current step lives in GuideManager, and
 * both entry points do nothing unless it matches. A landing at step 7 points the guide at the
 * coin; a tap moves on to step 8, whose nested callbacks lead through 9 and 10 to the hair menu
 * icon.
 */
#include "world/CoinTutorial.h"

#include "platform/Transform.h"
#include "core/SDK.h"
#include "core/links/HudLink.h"
#include "core/links/TutorialLink.h"
#include "ui/GuideManager.h"
#include "world/DropCoin.h"

namespace Vexel {

namespace {

bool TutorialAt(int32_t step) {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide() && guide->GuideStep() == step;
}

void SetStep(int32_t step) {
    if (GuideManager* guide = GuideManager::Instance()) guide->SetGuideStep(step);
}

}  // namespace

void CoinTutorial::OnCoinLanded(DropCoin& coin) {
    TutorialLink& tutorial = TutorialLink::Get();
    // Several coins can land during step 7; one that finds a click target already set leaves it
    // alone.
    if (!TutorialAt(7) || tutorial.HasClickTarget()) return;
    platform::GameObject* highlight = tutorial.HighlightWorldObject(coin.gameObject());
    tutorial.DoGuide(highlight, "key_guid_7", 2, true, nullptr);
}

void CoinTutorial::OnCoinTapped() {
    if (TutorialAt(7)) {
        SetStep(8);
        SDK::gt_xinshou("shouqian");
    }
    // The step is read again, so a tap at step 7 falls through to here.
    if (!TutorialAt(8)) return;
    TutorialLink::Get().DoGuide(nullptr, "key_guid_8", 1, true, [] {
        SetStep(9);
        TutorialLink::Get().DoGuide(nullptr, "key_guid_9", 1, true, [] {
            SetStep(10);
            TutorialLink::Get().DoGuide(HudLink::Get().FindMenuImage("BottomMenu/HairIcon"), "key_guid_10", 1, true,
                                        nullptr);
            // Set right after the last prompt is requested, not from a callback of it.
            SetStep(11);
        });
    });
}

}  // namespace Vexel
