/*
 * Shows the one-off tutorial dialogs. The guest and junk sequences close the windows, set the
 * highlight's size, fly the camera and speak on arrival; the wishing pool, machine and lucky bag
 * sequences speak during the flight and go on with each tap. The callbacks outlive the call that
 * made them, and ReactionTargets builds a temporary OneOffDialogs for each call. So they capture
 * handles, plain values or the engine, but not `this`, and test each handle before using it.
 */
#include "goals/OneOffDialogs.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/BeanManager.h"
#include "core/links/TutorialLink.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "salon/AbstractGuest.h"
#include "ui/MenuPanel.h"
#include "ui/UIManagers.h"
#include "world/Garbage.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {
namespace {

// Where the overlay places a dialog.
constexpr int kUpper = 0;
constexpr int kCentre = 1;
constexpr int kBottom = 2;
constexpr platform::Vec2 kGuestMask{92, 152};
// Added to the guest's y position in the world, so the highlight sits above the object's origin.
constexpr float kGuestMaskRaise = 0.8f;

// Pairs a decoration group with the path of its machine below the back yard root.
struct MachineChild {
    int32_t group;
    const char* child;
};
constexpr std::array<MachineChild, 4> kMachines{{
    {2700, "shengFaYe_2700_Server"},
    {2800, "jiaFaZhiZao_2800_Server"},
    {2900, "zhiFaQi_2900_server"},
    {3000, "fangTuoFaYaoShui_3000_Server"},
}};

// Returns string literals, so a delayed callback can keep the bare pointer. Null means the kind
// has no dialog.
const char* FirstSightingKey(Notify kind) {
    switch (kind) {
        case Notify::Thief: return "key_guid_101";
        case Notify::Bully: return "key_guid_102";
        case Notify::Rich: return "key_guid_103";
        case Notify::Promoter: return "key_guid_105";
        default: return nullptr;
    }
}

void CloseWindows() {
    if (UIManagers* windows = UIManagers::Instance()) windows->HideAllWindow();
}

// Without the salon's camera the view stays and the arrival comes at once.
void FlyTo(const platform::Transform& target, std::function<void()> arrival) {
    if (ZoomInZoomOut* camera = ZoomInZoomOut::Instance()) {
        // An empty arrival is passed on as it is. Only the branch without a camera has to test it,
        // because calling an empty std::function throws.
        camera->FocuseTransform(&target, std::move(arrival));
    } else if (arrival) {
        arrival();
    }
}

// The highlight over a scene building: its tap area in the skeleton's own units, shrunk by
// `divisor`; an object without a tap area keeps the highlight's size.
void PointAtBuilding(const platform::GameObject& building, float divisor, const std::string& key, int position) {
    TutorialLink& tutorial = TutorialLink::Get();
    if (const auto* area = building.GetComponent<platform::BoxCollider2D>()) {
        const auto* skeleton = building.GetComponent<platform::SkeletonAnimation>();
        // Without a skeleton or its data the divisor is 1 and the tap area's size is taken
        // unscaled.
        const float scale = skeleton && skeleton->Data() ? skeleton->Data()->Scale() : 1.0f;
        // A tap area 3 wide at skeleton scale 0.01 gives 300; with a divisor of 3 the highlight is
        // 100 wide.
        tutorial.SetHighlightSize(area->size / scale / divisor);
    }
    platform::GameObject* mask = tutorial.HighlightWorldPoint(building.transform().position());
    tutorial.ShowDialogOn(mask, key, position, FingerStyle::Normal, true, nullptr);
}

}  // namespace

void OneOffDialogs::FirstSighting(AbstractGuest& guest, Notify kind) {
    const char* key = FirstSightingKey(kind);
    // Leaves before the flag, the windows or the camera are touched.
    if (key == nullptr) return;
    // Copied now, because the arrival callback needs the group even when the guest is gone.
    const int32_t group = guest.groupId;
    BeanManager::Instance()->SetCustomerGuideFirst(group, false);
    CloseWindows();
    TutorialLink::Get().SetHighlightSize(kGuestMask);
    platform::Handle<AbstractGuest> seen(guest);
    FlyTo(guest.transform(), [seen, group, key] {
        AbstractGuest* arrived = seen.Get();
        if (arrived == nullptr) {
            BeanManager::Instance()->SetCustomerGuideFirst(group, true);
            return;
        }
        // Closed a second time, since a window may have opened during the flight.
        CloseWindows();
        TutorialLink& tutorial = TutorialLink::Get();
        platform::GameObject* mask =
            tutorial.HighlightWorldPoint(arrived->transform().position() + platform::Vec3{0, kGuestMaskRaise, 0});
        tutorial.ShowDialogOn(mask, key, kUpper, FingerStyle::Down, true, nullptr);
    });
}

void OneOffDialogs::JunkTutorial(Garbage& piece) {
    BeanManager::Instance()->SetFinishJunkGuide();
    CloseWindows();
    // The sprite being drawn goes first, then the piece's current one. With neither, the highlight
    // keeps the size it had.
    const auto& sprite = piece.render && piece.render->sprite ? piece.render->sprite : piece.currentSprite;
    // Half the sprite's size in pixels: at 100 pixels per unit, a sprite 1.2 wide gives 60.
    if (sprite) TutorialLink::Get().SetHighlightSize(sprite->size * platform::Image::PixelsPerUnit / 2);
    platform::Handle<Garbage> spawned(piece);
    // A local reference lets the callback capture the engine itself instead of reaching it through
    // `this`.
    platform::Engine& engine = engine_;
    FlyTo(piece.transform(), [spawned, &engine] {
        Garbage* arrived = spawned.Get();
        // Unlike a first sighting, the stored flag is not taken back here.
        if (arrived == nullptr) return;
        CloseWindows();
        const platform::Vec3 at = arrived->transform().position();
        int position = kUpper;
        if (const platform::Camera* camera = platform::Camera::Main(engine)) {
            // A piece in the upper half of the screen sends the dialog to the bottom so that it
            // does not cover the piece. On a screen 1920 high, y 1200 gives kBottom, while 960 or
            // less stays kUpper, as does a scene without a main camera.
            if (camera->WorldToScreenPoint(at).y > float(engine.device().screenHeight / 2)) position = kBottom;
        }
        TutorialLink& tutorial = TutorialLink::Get();
        tutorial.ShowDialogOn(tutorial.HighlightWorldPoint(at), "key_guid_104", position, FingerStyle::Down, true,
                              nullptr);
    });
}

// Picks the sequence by decoration group; a group outside these branches does nothing.
void OneOffDialogs::AdornUnlocked(int32_t group) {
    TutorialLink& tutorial = TutorialLink::Get();
    if (group == 200) {
        tutorial.ShowDialog("key_guid_106", kCentre, nullptr, [] {
            TutorialLink::Get().HideDialog();
            if (MenuPanel* hud = MenuPanel::Instance(); hud && hud->mainTask) hud->mainTask->SetActive(true);
        });
    } else if (group == 300) {
        tutorial.ShowDialog("key_guid_107", kCentre, nullptr, [] {
            // Looked up at the tap, not when the dialog opens, so no pointer to the panel is held
            // in between. Without a panel the button is null.
            MenuPanel* hud = MenuPanel::Instance();
            platform::GameObject* button = hud ? hud->FindMenuImage(PromotionButton) : nullptr;
            TutorialLink::Get().ShowDialogOn(button, "", kCentre, FingerStyle::Normal, false, nullptr);
        });
    } else if (group == 2500) {
        Introduce(BackYard, WishingPool, "key_guid_108", kUpper,
                  [](platform::GameObject& pool) { PointAtBuilding(pool, 1, "key_guid_109", kUpper); });
    } else if (MachineOf(group) != nullptr) {
        FirstMachineDialogs(group);
    } else if (group == 4000) {
        LuckyBagDialogs();
    } else if (group == 800) {
        if (MenuPanel* hud = MenuPanel::Instance(); hud && hud->settingRed) hud->settingRed->SetActive(true);
        // Stored even when there is no menu panel to show the dot on.
        BeanManager::Instance()->SetSettingRedDot(true);
    }
}

// An exact match: 2800 finds its machine, 2801 gives null. AdornUnlocked also uses it to test
// whether a group is a machine.
const char* OneOffDialogs::MachineOf(int32_t group) {
    for (const MachineChild& machine : kMachines)
        if (machine.group == group) return machine.child;
    return nullptr;
}

platform::GameObject* OneOffDialogs::SceneObject(std::string_view root, std::string_view path) const {
    for (const auto& object : engine_.Roots())
        if (object->name() == root) return object->FindChild(path);
    return nullptr;
}

void OneOffDialogs::Introduce(std::string_view root, std::string_view path, const char* key, int position,
                              std::function<void(platform::GameObject&)> next) {
    platform::GameObject* building = SceneObject(root, path);
    if (building == nullptr) return;
    // No arrival callback, as the dialog below does not wait for the camera.
    FlyTo(building->transform(), nullptr);
    // The tap may come after the building is destroyed; the handle is then empty and the sequence
    // ends.
    platform::Handle<platform::GameObject> shown(building);
    TutorialLink::Get().ShowDialog(key, position, nullptr, [shown, next = std::move(next)] {
        if (shown) next(*shown);
    });
}

void OneOffDialogs::FirstMachineDialogs(int32_t group) {
    const BeanManager& beans = *BeanManager::Instance();
    // Any other machine above level 0 ends this, so only the first machine is introduced:
    // unlocking 2900 while 2700 is at level 1 shows nothing. The group's own level is left out,
    // since it may already be raised.
    for (const MachineChild& other : kMachines)
        if (other.group != group && beans.GetAdornLv(other.group) > 0) return;
    // The group must be one of kMachines, which AdornUnlocked has checked: a null name must not
    // become a string_view.
    Introduce(BackYard, MachineOf(group), "key_guid_110", kBottom,
              [](platform::GameObject& machine) { PointAtBuilding(machine, 1, "key_guid_111", kBottom); });
}

void OneOffDialogs::LuckyBagDialogs() {
    Introduce(Infrastructure, LuckyBagStand, "key_guid_112", kBottom, [](platform::GameObject& stand) {
        // Introduce hands over a plain reference that is only good during this call, so the wait
        // for the next tap needs a handle of its own.
        platform::Handle<platform::GameObject> shown(stand);
        TutorialLink::Get().ShowDialog("key_guid_113", kBottom, nullptr, [shown] {
            if (shown) PointAtBuilding(*shown, 3, "key_guid_114", kBottom);
        });
    });
}

}  // namespace Vexel
