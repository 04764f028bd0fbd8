/*
 * Plays the tutorial with the mouse, spreading a tap over separate calls of Play: press, release
 * at the same point, then the move back to the resting place. Each call also compares the guide's
 * step with the last one seen, and the two steps reached by buying are booked with the shopper,
 * whose own errands pause meanwhile.
 */
#include "TutorialPlayer.h"

#include <cstdio>

#include "ThriftyShopper.h"
#include "core/BeanManager.h"
#include "game/script/GuideTarget.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "ui/GuideManager.h"
#include "ui/UIManagers.h"
#include "upgrades/AdornInfoPanel.h"
#include "upgrades/AdornPurchase.h"
#include "upgrades/HairInfoPanel.h"
#include "upgrades/HairPurchase.h"

namespace {

// The steps at which the tutorial buys: the first decoration, then the second hairstyle.
constexpr int32_t DecorationBought = 4;
constexpr int32_t HairstyleBought = 13;

}  // namespace

bool TutorialPlayer::Running() {
    const Vexel::GuideManager* guide = Vexel::GuideManager::Instance();
    // Without a guide manager no tutorial counts as running, so Autoplay goes on to its other
    // work.
    return guide && guide->RunGuide();
}

void TutorialPlayer::Play(platform::Engine& engine, ThriftyShopper& shopper) {
    platform::Input* input = engine.Module<platform::Input>();
    const Vexel::GuideManager* guide = Vexel::GuideManager::Instance();
    if (!input || !guide) return;
    // Comes before any test of the guide, so a pressed button is let go even if the press ended
    // the tutorial.
    if (release_) {
        input->InjectMouseButton(0, false, *release_);
        release_.reset();
    } else if (restMouse_) {
        // The mouse goes back where it rested, so what it was over stays as it was.
        input->InjectMouseMove(*restMouse_);
        restMouse_.reset();
    }
    // Done before the hold is tested, so the step held at is still reported.
    if (guide->GuideStep() != lastStep_) ReportStep(engine, shopper, guide->GuideStep());
    // With a hold at 5, steps up to 4 are tapped and 5 onwards are left alone. The hold does not
    // apply to the weak guide.
    const bool waiting = guide->RunGuide() ? !(holdAt_ && guide->GuideStep() >= *holdAt_) : guide->RunWeakGuide();
    if (!waiting) return;
    if (engine.Time() - lastTap_ < SecondsBetweenTaps) return;
    if (const auto tap = Vexel::GuideTarget::Next(engine)) {
        // Read before the press, which moves the mouse to the tapped point.
        restMouse_ = input->mousePosition();
        input->InjectMouseButton(0, true, tap->point);
        release_ = tap->point;
        lastTap_ = engine.Time();
    }
}

void TutorialPlayer::ReportStep(platform::Engine& engine, ThriftyShopper& shopper, int32_t step) {
    // Set first, so each change of step is reported once.
    lastStep_ = step;
    if (holdAt_) {
        std::fprintf(stderr, "tutorial step %d\n", int(step));
        // Flushed at once, so that whoever follows the output sees the step when it is reached.
        std::fflush(stderr);
    }
    // The purchase the step before led to, read from the window it was made in.
    Vexel::UIManagers* windows = Vexel::UIManagers::Instance();
    const Vexel::BeanManager& beans = *Vexel::BeanManager::Instance();
    if (step == DecorationBought) {
        // Nothing is booked when the window is missing or of another type.
        if (auto* window = windows ? dynamic_cast<Vexel::AdornInfoPanel*>(windows->GetWindow("AdornInfoPanel")) : nullptr) {
            const Vexel::Adorn& row = window->CurrAdorn;
            shopper.Record("decoration", row.Group, beans.GetAdornLv(row.Group), Vexel::AdornPurchase::Check(row).terms.price,
                           engine.Time());
        }
    } else if (step == HairstyleBought) {
        if (auto* window = windows ? dynamic_cast<Vexel::HairInfoPanel*>(windows->GetWindow("HairInfoPanel")) : nullptr) {
            const Vexel::Hair& row = window->Current;
            shopper.Record("hairstyle", row.Group, beans.GetHairLv(row.Group), Vexel::HairPurchase::Check(row).terms.price,
                           engine.Time());
        }
    }
}
