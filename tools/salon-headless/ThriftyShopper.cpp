/*
 * Carries out a shopping turn as a state machine that advances by one step at a time, each
 * queueing at most one finger gesture. Play hands out waiting touches first and takes no step
 * while some remain, so gestures do not mix. Step leads each entry of the errand table from
 * opening the list to leaving it; the offer found in Pick is what Confirm later compares with the
 * saved level. Resetting turn_ ends the turn, so nothing may use it after NextErrand without
 * checking.
 */
#include "ThriftyShopper.h"

#include <cmath>
#include <limits>

#include "core/BeanManager.h"
#include "core/links/HudLink.h"
#include "game/script/TapProbe.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "upgrades/AdornItem.h"
#include "upgrades/AdornPanel.h"
#include "upgrades/AdornPurchase.h"
#include "upgrades/HairItem.h"
#include "upgrades/HairPanel.h"
#include "upgrades/HairPurchase.h"

namespace {

using Offer = ThriftyShopper::Offer;

// Silver before gold: a thrifty player keeps the gold.
bool Cheaper(const Vexel::PriceTag& a, const Vexel::PriceTag& b) {
    // Silver matters only between equal gold: 900 silver without gold counts as cheaper than 1
    // gold without silver.
    return a.gold != b.gold ? a.gold < b.gold : a.silver < b.silver;
}

// The cheapest cell of a list whose next level can be bought now (its badge's judgement); the
// first of equal ones.
template <class Panel, class Purchase, class RowOf>
std::optional<Offer> Cheapest(Vexel::Windows& list, RowOf rowOf, int32_t (*savedLevel)(int32_t)) {
    // A window of another type gives no offer, which Pick treats like a list with nothing to buy.
    auto* panel = dynamic_cast<Panel*>(&list);
    if (!panel) return std::nullopt;
    std::optional<Offer> best;
    for (const auto& item : panel->Items()) {
        const auto* row = item ? rowOf(*item) : nullptr;
        if (!row) continue;
        const Vexel::PurchaseCheck check = Purchase::Check(*row);
        // Only a strictly cheaper cell replaces the best: of 300, 200 and 200 silver the second
        // cell is kept.
        if (!check.canBuy || (best && !Cheaper(check.terms.price, best->price))) continue;
        best = Offer{item->gameObject(), row->Group, savedLevel(row->Group), check.terms.price};
    }
    return best;
}

// Plain functions, so that the errand table can hold them as pointers. They may be called only
// while the BeanManager exists.
int32_t AdornLevel(int32_t group) { return Vexel::BeanManager::Instance()->GetAdornLv(group); }
int32_t HairLevel(int32_t group) { return Vexel::BeanManager::Instance()->GetHairLv(group); }

std::optional<Offer> CheapestDecoration(Vexel::Windows& list) {
    return Cheapest<Vexel::AdornPanel, Vexel::AdornPurchase>(
        list, [](const Vexel::AdornItem& cell) { return cell.adorn; }, AdornLevel);
}

std::optional<Offer> CheapestHairstyle(Vexel::Windows& list) {
    return Cheapest<Vexel::HairPanel, Vexel::HairPurchase>(
        list, [](const Vexel::HairItem& cell) { return cell.CurrHair; }, HairLevel);
}

// Windows that pay something out: the button that collects it.
struct CollectButton {
    const char* window;
    const char* button;
};
// Dismiss compares the window's object name with these entries, and looks up the button by its
// path below the window.
constexpr CollectButton CollectButtons[] = {
    {"CustomShowPanel", "GetReward/Enable"},
    {"CustomInfoPanel", "GetReward/Enable"},
};

const std::string& NameOf(const Vexel::Windows& window) { return window.gameObject().name(); }

platform::GameObject* Child(Vexel::Windows& window, const char* path) {
    platform::Transform* found = window.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

platform::GameObject* ObjectOf(platform::Button* button) { return button ? &button->gameObject() : nullptr; }

}  // namespace

// One list and the purchase window its cells open.
struct ThriftyShopper::Errand {
    // Names the errand in the purchase records; the other strings must match object names and
    // paths in the scene.
    const char* kind;
    const char* icon;        // the HUD icon that opens the list, under the menu panel
    const char* list;
    const char* scrollView;  // under the list
    const char* purchase;
    const char* buyButton;   // under the purchase window
    std::optional<Offer> (*cheapest)(Vexel::Windows& list);
    int32_t (*savedLevel)(int32_t group);
};

namespace {

// The order is the order of shopping, and the first entry's list is also the window that Play
// looks for before it starts a turn.
const ThriftyShopper::Errand Errands[] = {
    {"decoration", "BottomMenu/AdornIcon", "AdornPanel", "AdornItemsView", "AdornInfoPanel", "Button/Enable", CheapestDecoration,
     AdornLevel},
    {"hairstyle", "BottomMenu/HairIcon", "HairPanel", "HairItemsView", "HairInfoPanel", "Button/Enable", CheapestHairstyle,
     HairLevel},
};

}  // namespace

void ThriftyShopper::Play(platform::Engine& engine) {
    gestures_.Play(engine);
    if (gestures_.Busy()) return;
    const double now = engine.Time();
    if (!turn_) {
        // Turns stay on multiples of 30 s. Play is not called during a tutorial, so several may
        // have passed: at 95 s a due time of 30 moves on to 120, and the missed turns are not made
        // up for.
        if (now < nextTurn_) return;
        while (nextTurn_ <= now) nextTurn_ += SecondsBetweenTurns;
        const Vexel::UIManagers* windows = Vexel::UIManagers::Instance();
        // The due time has already moved on, so without the list window this turn is skipped, not
        // retried in the next frame.
        if (!windows || !windows->GetWindow(Errands[0].list)) return;
        turn_.emplace();
        // Lets the first step run in this same frame.
        lastStep_ = -std::numeric_limits<double>::infinity();
    }
    if (now - lastStep_ < SecondsBetweenSteps) return;
    lastStep_ = now;
    // Steps 1 to 40 run and the next one ends the turn. At half a second each that is about 20 s,
    // within the 30 s between turns.
    if (++turn_->steps > StepsPerTurn) {
        turn_.reset();
        return;
    }
    Step(engine);
}

void ThriftyShopper::Step(platform::Engine& engine) {
    Vexel::UIManagers* windows = Vexel::UIManagers::Instance();
    if (!windows) {
        turn_.reset();
        return;
    }
    Vexel::Windows* front = windows->GetShowedWindow();
    if (turn_->stage == Stage::Clear) {
        // The stage stays Clear until no window is shown, closing one window per step.
        if (front) {
            Dismiss(engine, *front);
            return;
        }
        turn_->stage = Stage::Open;
    }
    const Errand& errand = Errands[turn_->errand];
    // Whatever opened by itself meanwhile (a first visit, say) is dealt with first.
    if (front && NameOf(*front) != errand.list && NameOf(*front) != errand.purchase) {
        // The stage is left as it is, so the errand goes on where it stopped once the window is
        // gone.
        Dismiss(engine, *front);
        return;
    }
    switch (turn_->stage) {
        // Clear has already become Open above, so both share this branch.
        case Stage::Clear:
        case Stage::Open:
            if (Tap(engine, Vexel::HudLink::Get().FindMenuImage(errand.icon))) {
                turn_->stage = Stage::Pick;
            } else {
                NextErrand();
            }
            return;
        case Stage::Pick:
            if (front && NameOf(*front) == errand.list) {
                Pick(engine, *front);
            } else {
                NextErrand();
            }
            return;
        case Stage::Buy:
            if (front && NameOf(*front) == errand.purchase) {
                Buy(engine, *front);
            } else {
                // The purchase window is not in front, so there is nothing to confirm.
                turn_->stage = Stage::Leave;
            }
            return;
        case Stage::Confirm:
            // Runs a step after the tap on the buy button, which gives the game at least half a
            // second to save the new level.
            Confirm(engine);
            turn_->stage = Stage::Leave;
            [[fallthrough]];
        case Stage::Leave:
            // Repeats over several steps until no window is left, first the purchase window and
            // then the list, before the next errand starts.
            if (front) {
                Dismiss(engine, *front);
            } else {
                NextErrand();
            }
            return;
    }
}

void ThriftyShopper::Pick(platform::Engine& engine, Vexel::Windows& list) {
    const Errand& errand = Errands[turn_->errand];
    // Chosen anew on each visit, so after a scroll the cell and its price are current.
    turn_->offer = errand.cheapest(list);
    platform::GameObject* cell = turn_->offer ? turn_->offer->cell.Get() : nullptr;
    if (!cell) {
        turn_->stage = Stage::Leave;
        Dismiss(engine, list);
        return;
    }
    if (Tap(engine, cell)) {
        turn_->stage = Stage::Buy;
    } else if (++turn_->scrolls <= ScrollsPerList) {
        // The stage stays Pick, so the next step tries the tap again. Eight strokes are allowed;
        // the ninth failed tap gives up the list.
        ScrollTowards(engine, list, *cell);
    } else {
        turn_->stage = Stage::Leave;
    }
}

void ThriftyShopper::Buy(platform::Engine& engine, Vexel::Windows& window) {
    platform::GameObject* button = Child(window, Errands[turn_->errand].buyButton);
    // Confirm reads the offer without a test, so its stage may be entered only from here, where
    // the offer is known to exist.
    if (turn_->offer && button && button->activeInHierarchy() && Tap(engine, button)) {
        turn_->stage = Stage::Confirm;
        return;
    }
    turn_->stage = Stage::Leave;
    Dismiss(engine, window);
}

void ThriftyShopper::Confirm(platform::Engine& engine) {
    const Errand& errand = Errands[turn_->errand];
    const Offer& offer = *turn_->offer;
    const int32_t reached = errand.savedLevel(offer.group);
    // The tap alone proves nothing; only a higher saved level does. An offer from level 2 is
    // booked when the save says 3, and dropped when it still says 2.
    if (reached <= offer.level) return;
    Record(errand.kind, offer.group, reached, offer.price, engine.Time());
}

void ThriftyShopper::Record(const char* list, int32_t group, int32_t level, const Vexel::PriceTag& price,
                            double second) {
    // The second is rounded to hundredths: 61.237 becomes 61.24.
    purchases_.push_back({{"list", list},
                          {"group", group},
                          {"level", level},
                          {"price", {{"silver", price.silver}, {"gold", price.gold}}},
                          {"second", std::round(second * 100) / 100}});
}

void ThriftyShopper::NextErrand() {
    // The offer and the scroll count belong to one errand; steps and collectWaits run on through
    // the whole turn.
    turn_->offer.reset();
    turn_->scrolls = 0;
    // With two errands, index 1 opens the second list and index 2 ends the turn. Callers return
    // straight after this, since turn_ may be empty.
    if (++turn_->errand >= std::size(Errands)) {
        turn_.reset();
        return;
    }
    turn_->stage = Stage::Open;
}

void ThriftyShopper::Dismiss(platform::Engine& engine, Vexel::Windows& window) {
    for (const CollectButton& collect : CollectButtons) {
        if (NameOf(window) != collect.window) continue;
        platform::GameObject* button = Child(window, collect.button);
        // Nothing to collect, so the window is closed like any other.
        if (!button || !button->activeInHierarchy()) break;
        if (Tap(engine, button)) return;
        // Something passes over the button (a comment scrolling by): wait for it a few steps.
        if (++turn_->collectWaits <= CollectWaits) return;
    }
    if (Tap(engine, ObjectOf(window.CloseButton()))) return;
    // The last resort, when the window has no close button or a tap would not reach it.
    if (platform::Input* input = engine.Module<platform::Input>()) input->InjectKey(platform::Key::Escape);
}

// False means that no touch was queued, so the caller is free to try something else in the same
// step.
bool ThriftyShopper::Tap(platform::Engine& engine, platform::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const Vexel::TapProbe probe(engine);
    const std::optional<platform::Vec2> centre = probe.CentreOf(*object);
    // The probe tells what would take a tap at the centre; unless that reaches the object, the
    // finger would press something else.
    if (!centre || !probe.OnScreen(*centre) || !Vexel::TapProbe::Reaches(probe.TakerAt(*centre), *object)) return false;
    gestures_.Tap(*centre);
    return true;
}

void ThriftyShopper::ScrollTowards(platform::Engine& engine, Vexel::Windows& list, platform::GameObject& cell) {
    platform::GameObject* view = Child(list, Errands[turn_->errand].scrollView);
    const Vexel::TapProbe probe(engine);
    const std::optional<platform::Vec2> from = view ? probe.CentreOf(*view) : std::nullopt;
    const std::optional<platform::Vec2> target = probe.CentreOf(cell);
    // No stroke is made without both centres, though Pick has already counted the scroll.
    if (!from || !target) return;
    // At most a third of the screen a stroke, as a finger would.
    const float reach = float(engine.device().screenHeight) / 3;
    // The list follows the finger, so the stroke is the way from the cell to the view's centre. On
    // a screen 1200 high, a view at 600 and a cell at 1500 give -900, cut to -400; the next stroke
    // does more.
    const float dy = std::clamp(from->y - target->y, -reach, reach);
    gestures_.Drag(*from, *from + platform::Vec2{0, dy});
}
