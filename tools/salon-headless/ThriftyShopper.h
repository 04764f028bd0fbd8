#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FingerGestures.h"
#include "platform/Handle.h"
#include "upgrades/PriceTag.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace Vexel {
class Windows;
}

// The upgrade loop of a thrifty player. Every 30 s of game time it first closes whatever window
// is open (collecting a reward where the window offers one), then opens the decoration list by
// its HUD icon, taps the cheapest cell it can buy now (claims met, price covered) and buys it; then the same
// with the hairstyle list. Everything goes through the real buttons with a finger, one step every
// half second; a button that a tap would not reach (covered, scrolled away) is not pressed.
class ThriftyShopper {
public:
    static constexpr double SecondsBetweenTurns = 30;
    static constexpr double SecondsBetweenSteps = 0.5;
    // A turn that has not finished by then gives up, so a window that will not close cannot
    // keep the player busy for ever.
    static constexpr int StepsPerTurn = 40;
    static constexpr int ScrollsPerList = 8;
    static constexpr int CollectWaits = 6;

    // The cell chosen in a list and the step it buys.
    struct Offer {
        platform::Handle<platform::GameObject> cell;
        int32_t group = 0;
        int32_t level = 0;  // the saved level it buys from
        Vexel::PriceTag price;
    };
    struct Errand;

    // Called after every frame.
    void Play(platform::Engine& engine);
    // What was bought: list, group, level reached, price, game second.
    const nlohmann::ordered_json& Purchases() const { return purchases_; }
    // Books a purchase made in the windows (by this player or another).
    void Record(const char* list, int32_t group, int32_t level, const Vexel::PriceTag& price, double second);

private:
    enum class Stage { Clear, Open, Pick, Buy, Confirm, Leave };

    struct Turn {
        Stage stage = Stage::Clear;
        size_t errand = 0;
        int steps = 0;
        int scrolls = 0;
        int collectWaits = 0;
        std::optional<Offer> offer;
    };

    void Step(platform::Engine& engine);
    void Pick(platform::Engine& engine, Vexel::Windows& list);
    void Buy(platform::Engine& engine, Vexel::Windows& window);
    void Confirm(platform::Engine& engine);
    void NextErrand();
    // Collects the window's reward if it offers one, else closes it by its close button, else by the back key.
    void Dismiss(platform::Engine& engine, Vexel::Windows& window);
    // Taps the object's centre if a tap there reaches it.
    bool Tap(platform::Engine& engine, platform::GameObject* object);
    void ScrollTowards(platform::Engine& engine, Vexel::Windows& list, platform::GameObject& cell);

    FingerGestures gestures_;
    double nextTurn_ = SecondsBetweenTurns;
    double lastStep_ = 0;
    std::optional<Turn> turn_;
    nlohmann::ordered_json purchases_ = nlohmann::ordered_json::array();
};
