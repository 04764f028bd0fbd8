/*
 * Finds the one point where a tap would move the running guide on, or nothing. The panel's state
 * picks the candidate, the dialog button before the mark, and TapProbe then has to confirm that
 * its centre is on the screen and that the right object takes a tap there.
 */
#include "game/script/GuideTarget.h"

#include "game/script/TapProbe.h"
#include "platform/GameObject.h"
#include "ui/GuideManager.h"
#include "ui/GuidePanel.h"

namespace Vexel {
namespace {

// An object counts as inside itself; a null object is inside nothing.
bool Inside(const platform::GameObject* object, const platform::GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

std::optional<GuideTarget::Tap> GuideTarget::Next(platform::Engine& engine) {
    const GuideManager* guide = GuideManager::Instance();
    const GuidePanel* panel = guide && (guide->RunGuide() || guide->RunWeakGuide()) ? guide->Panel() : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy()) return std::nullopt;
    const TapProbe probe(engine);
    // A shown dialog that waits for a tap settles the answer alone: when its button cannot be
    // reached, the mark is not tried instead.
    if (panel->WaitsForDialogTap() && Shown(panel->DialogBox())) {
        platform::GameObject& button = *panel->DialogButton();
        const std::optional<platform::Vec2> centre = probe.CentreOf(button);
        if (!centre || !probe.OnScreen(*centre) || !TapProbe::Reaches(probe.TakerAt(*centre), button)) return std::nullopt;
        return Tap{*centre, true};
    }
    platform::GameObject* mark = panel->Mark();
    platform::GameObject* target = panel->Target();
    if (!Shown(mark) || !target) return std::nullopt;
    const std::optional<platform::Vec2> centre = probe.CentreOf(*mark);
    if (!centre || !probe.OnScreen(*centre)) return std::nullopt;
    const TapProbe::Taker taker = probe.TakerAt(*centre);
    // The highlight that stands for a world object lets the tap through to the object's collider.
    const bool reaches = target == mark ? taker.object && !taker.interface : TapProbe::Reaches(taker, *target);
    // A tap taken by one of the panel's own objects is refused even when the reach test passed,
    // since the overlay would swallow it.
    if (!reaches || Inside(taker.object, panel->gameObject())) return std::nullopt;
    return Tap{*centre, false};
}

}  // namespace Vexel
