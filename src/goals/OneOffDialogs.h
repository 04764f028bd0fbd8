#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Notify.h"

namespace platform {
class Engine;
class GameObject;
}

namespace Vexel {

class AbstractGuest;
class Garbage;

// The one-off tutorial dialogs outside the tutorial's steps: a special guest's first sighting,
// the first garbage piece, and the features a decoration brings. They speak through the
// tutorial overlay and fly the salon's camera; the scene objects they point at are found by name
// when the decoration is unlocked, and a sequence whose object the scene lacks does nothing.
class OneOffDialogs {
public:
    static constexpr const char* BackYard = "v2_backyard";
    static constexpr const char* Infrastructure = "v3_infrastructure";
    static constexpr const char* WishingPool = "xuYuanChi_Server";
    static constexpr const char* LuckyBagStand = "FudaiServer/FuDaiService";
    static constexpr const char* PromotionButton = "BottomMenu/Advertise";

    explicit OneOffDialogs(platform::Engine& engine) : engine_(engine) {}

    // The guest's group loses its first-sighting flag at once, so a second sighting during the
    // flight starts nothing; the flag comes back when the guest has left before the camera arrives.
    void FirstSighting(AbstractGuest& guest, Notify kind);
    // Counts as shown from its start; a piece collected before the camera arrives shows nothing.
    void JunkTutorial(Garbage& piece);
    void AdornUnlocked(int32_t group);

    // The production machine a decoration group stands for, or none.
    static const char* MachineOf(int32_t group);

private:
    platform::GameObject* SceneObject(std::string_view root, std::string_view path) const;
    // Flies to the building and at once shows its first dialog, whose tap goes `next` while the
    // building exists; a scene without the building shows nothing.
    void Introduce(std::string_view root, std::string_view path, const char* key, int position,
                   std::function<void(platform::GameObject&)> next);
    void FirstMachineDialogs(int32_t group);
    void LuckyBagDialogs();

    platform::Engine& engine_;
};

}  // namespace Vexel
