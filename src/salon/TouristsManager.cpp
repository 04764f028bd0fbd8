/*
 * Brings guests into the salon, keeps the list of them and walks them out again. Two routines
 * create guests, one at a steady interval and one working off bonusGuestAmount, which the two
 * boost routines and AddBonusGuest raise; both creators wait while the barber line is full. A
 * created guest is initialised, listed and sent to the barber line, except auction bidders, who
 * only walk to their area. Leaving is a walk whose arrival callback removes the guest from the
 * list and destroys it. A repeating check unlocks customer groups whose conditions are met.
 */
#include "salon/TouristsManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/TextList.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "salon/GameContext.h"
#include "salon/Tourist.h"
#include "core/links/WindowsLink.h"
#include "ui/GuideManager.h"
#include "world/GarbageManager.h"
#include "world/WatchArea.h"

namespace Vexel {

namespace {

bool TutorialRunning() {
    const GuideManager* guide = GuideManager::Instance();
    // Without a guide manager no tutorial counts as running, so guests arrive normally.
    return guide && guide->RunGuide();
}

}  // namespace

// Reads the group from the template's data, so nothing has to be instantiated to learn it. The
// first Tourist component decides, and a missing groupId gives 0.
int32_t TouristsManager::TemplateGroup(const platform::Prefab& prefab) {
    for (const auto& component : prefab.root.value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "Tourist") return component.value("groupId", 0);
    }
    throw std::invalid_argument("guest template '" + prefab.path + "' has no Tourist");
}

void TouristsManager::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("spawnArea", spawnArea);
    fields.ReadComponent("backyardExitArea", backyardExitArea);
    fields.ReadComponent("tutorialSpawnArea", tutorialSpawnArea);
    if (const nlohmann::json* list = fields.Raw("guestPrefabs")) {
        if (!list->is_array()) fields.Fail("guestPrefabs", "expected a list of guest templates");
        for (const auto& path : *list) {
            auto prefab = path.is_string() ? fields.resources().LoadPrefab(path.get<std::string>()) : nullptr;
            if (!prefab) fields.Fail("guestPrefabs", "no guest template '" + path.dump() + "'");
            try {
                // prefabGroups_ and guestPrefabs are parallel: entry i of one belongs to entry i
                // of the other, and TemplateFor relies on it. Add to or remove from both together.
                prefabGroups_.push_back(TemplateGroup(*prefab));
            } catch (const std::invalid_argument& error) {
                fields.Fail("guestPrefabs", error.what());
            }
            guestPrefabs.push_back(std::move(prefab));
        }
    }
    fields.Read("defaultSpawnGuestInterval", defaultSpawnGuestInterval);
    fields.Read("bonusSpwanGuestInterval", bonusSpwanGuestInterval);
    fields.ReadPrefab("fingerprefab", fingerprefab);
}

void TouristsManager::OnStart() {
    // The routines run independently and meet only in bonusGuestAmount and the barber line.
    defaultSpawn = StartRoutine(DefaultSpawnRoutine());
    bonusSpawn = StartRoutine(BonusSpawnRoutine());
    buff200Spwan = StartRoutine(BoostRoutine(200));
    buff400Spawn = StartRoutine(BoostRoutine(400));
    // The first check comes after 4 s and then one every 10 s, so a group whose conditions have
    // just been met can wait up to one period.
    InvokeRepeating("CheckTouristUnlockCondition", 4, 10, [this] { CheckTouristUnlockCondition(); });
}

bool TouristsManager::BarberLineFull() const {
    const GameContext* context = GameContext::Ctx();
    // Without a barber line a new guest could go nowhere.
    if (!context || !context->barberServer || !context->barberServer->queue) return true;
    return context->barberServer->queue->IsQueueFull();
}

platform::Routine TouristsManager::DefaultSpawnRoutine() {
    // The first guest arrives at the end of the salon's first frame, once every component of the
    // scene has started: a first visit opens a window, and the main canvas registers the windows
    // as it starts, which may come after us.
    co_await platform::EndOfFrame{};
    while (true) {
        // Asked again every frame while blocked, and the interval starts only after a guest was
        // created. When a place frees up after a long wait, the next guest therefore comes at
        // once.
        if (TutorialRunning() || BarberLineFull()) {
            co_await platform::NextFrame{};
            continue;
        }
        CreateGuest();
        co_await platform::WaitSeconds{defaultSpawnGuestInterval};
    }
}

platform::Routine TouristsManager::BonusSpawnRoutine() {
    while (true) {
        // Unlike the default routine this one does not look at the tutorial, so pending bonus
        // guests arrive during it too.
        if (bonusGuestAmount == 0 || BarberLineFull()) {
            co_await platform::NextFrame{};
            continue;
        }
        // Taken off before the guest is created. Spawn logs its failures and returns normally, so
        // a failed attempt also uses up one pending guest.
        --bonusGuestAmount;
        CreateGuest();
        platform::RunStats::Count(engine(), "bonusGuestsSpawned");
        co_await platform::WaitSeconds{bonusSpwanGuestInterval};
    }
}

platform::Routine TouristsManager::BoostRoutine(int32_t group) {
    const BeanManager& beans = *BeanManager::Instance();
    while (true) {
        // Looked up anew each round, so a changed advert level alters the waiting time from the
        // next round on, not the wait already under way.
        const Advertising& row = DataManager::Instance().GetAdvertising(group, beans.GetAdvertisingLV(group));
        co_await platform::WaitSeconds{double(row.AddTime)};
        // The flag is read after the wait, so a boost switched off meanwhile adds nothing. This
        // only raises the count; BonusSpawnRoutine creates the guest when the line has room.
        if (beans.GetAdvertisingCustomOpne(group)) ++bonusGuestAmount;
    }
}

void TouristsManager::CreateGuest() { Spawn(spawnArea.Get()); }

void TouristsManager::CreateGuest(WatchArea& customSpawnArea) { Spawn(&customSpawnArea); }

void TouristsManager::TutorialCreateGuest() { Spawn(tutorialSpawnArea.Get()); }

const platform::Prefab* TouristsManager::TemplateFor(int32_t group) const {
    for (size_t i = 0; i < guestPrefabs.size(); ++i)
        if (prefabGroups_[i] == group) return guestPrefabs[i].get();
    return nullptr;
}

// Shared by the spawn entry points that feed the barber line. Failures derived from std::exception
// are logged here and go no further, so the spawn routines carry on with their next round.
void TouristsManager::Spawn(WatchArea* area) {
    try {
        const int32_t group = CollectionExtensions::Random(BeanManager::Instance()->GetUnlockedCustomers());
        const platform::Prefab* prefab = TemplateFor(group);
        // Template and area are checked before anything is instantiated, so these two failures
        // leave no guest behind.
        if (!prefab) throw std::runtime_error("no guest template of customer group " + std::to_string(group));
        if (!area) throw std::runtime_error("no spawn area");
        Tourist& guest = CreateGuest(*prefab, area->RandomPos());
        GameContext* context = GameContext::Ctx();
        if (!context || !context->barberServer || !context->barberServer->queue)
            throw std::runtime_error("no barber line");
        context->SendGustToQueue(*context->barberServer->queue, guest);
        // Comes last, so the guest already stands in the line when the window for a new customer
        // opens.
        FirstVisit(group);
    } catch (const std::exception& error) {
        platform::Log::Info(std::string("spawn guest failed， no unlocked guest:") + error.what());
    }
}

// Common to line guests and auction bidders. The guest is initialised before it enters the list,
// so whoever walks the list finds its completedServices set.
Tourist& TouristsManager::CreateGuest(const platform::Prefab& prefab, platform::Vec2 spawnPosition) {
    platform::GameObject& object = engine().Instantiate(prefab, &gameObject());
    auto* guest = object.GetComponent<Tourist>();
    if (!guest) throw std::runtime_error("guest template '" + prefab.path + "' has no Tourist");
    object.transform().SetPosition({spawnPosition.x, spawnPosition.y, 0});
    guest->Init();
    tourists.emplace_back(guest);
    platform::RunStats::Count(engine(), "guestsSpawned");
    return *guest;
}

void TouristsManager::FirstVisit(int32_t group) {
    BeanManager& beans = *BeanManager::Instance();
    if (beans.GetCustomerProp(group, [](const CustomerBean& bean) { return bean.attended; })) return;
    // Recorded before the guide check: a first visit during a tutorial or weak guide counts as
    // attended, and its window is not shown on a later visit.
    beans.SetCustomerBeanProp(group, [](CustomerBean& bean) { bean.attended = true; });
    const Customer& row = DataManager::Instance().GetCustomer(group);
    const GuideManager* guide = GuideManager::Instance();
    if (guide && (guide->RunGuide() || guide->RunWeakGuide())) return;
    WindowsLink& windows = WindowsLink::Get();
    windows.ShowWindow(windows.GetShowedWindow(), "CustomShowPanel", &row);
}

// Exceptions pass through to the caller here, unlike in Spawn. The bidder is listed in tourists
// like any other guest, so searches over the live guests find it too.
Tourist& TouristsManager::CreateAutionGuest(WatchArea& fromArea, WatchArea& destArea) {
    const int32_t group = CollectionExtensions::Random(BeanManager::Instance()->GetUnlockedCustomers());
    const platform::Prefab* prefab = TemplateFor(group);
    if (!prefab) throw std::runtime_error("no guest template of customer group " + std::to_string(group));
    Tourist& guest = CreateGuest(*prefab, fromArea.RandomPos());
    // The callback runs at the end of the walk, when the guest may be gone, so it holds a handle
    // and tests it instead of keeping the reference.
    platform::Handle<Tourist> bidder = guest;
    guest.character->SetDestination(destArea.RandomPos(), [bidder] {
        if (bidder && bidder->character && bidder->character->avatar) bidder->character->avatar->ForceFlipX(-1);
    });
    return guest;
}

void TouristsManager::GuestLeave(Tourist& tourist) {
    // Drops the arrival action of the walk in progress, which would otherwise belong to a
    // destination the guest no longer heads for.
    tourist.character->CancelDestinationCallback();
    // Guests leave through the spawn area by default. The backyard needs its area to be set, the
    // therapeutic centre unlocked and a draw below 0.5; the draw is made only when the first two
    // hold.
    WatchArea* exit = spawnArea.Get();
    if (backyardExitArea && BeanManager::Instance()->GetUnlockTherapeuticCentre() && engine().random().Value() < 0.5f)
        exit = backyardExitArea.Get();
    // Without an exit area the guest still leaves, from where it stands.
    if (!exit) platform::Log::Error("no exit area for leaving guests");
    platform::Handle<TouristsManager> manager = *this;
    platform::Handle<Tourist> leaving = tourist;
    // With no exit the goal is the guest's own position, so removal still goes through the same
    // arrival callback.
    const platform::Vec2 goal = exit ? exit->RandomPos() : tourist.transform().position().xy();
    tourist.character->SetDestination(goal, [manager, leaving] {
        // Either object can disappear during the walk, for example when the scene is torn down, so
        // both handles are tested first.
        if (!manager || !leaving) return;
        // Unlisted while its handle is still live and can be compared, and only then destroyed.
        std::erase_if(manager->tourists, [&](const platform::Handle<Tourist>& guest) { return guest.SameAs(leaving); });
        manager->engine().Destroy(leaving->gameObject());
        platform::RunStats::Count(manager->engine(), "guestsLeft");
    });
}

// A walk in two legs: first to a random garbage area, then, from the arrival callback, GuestLeave
// chooses the exit and starts the second leg.
void TouristsManager::GuestWanderThenLeave(Tourist& tourist) {
    tourist.character->CancelDestinationCallback();
    const GarbageManager* garbage = GarbageManager::Instance();
    const std::vector<WatchArea*> areas = garbage ? garbage->GarbageAreas() : std::vector<WatchArea*>{};
    WatchArea* area = CollectionExtensions::Random(areas);
    // No garbage manager or an empty area list gives no area, and the guest goes straight to the
    // exit.
    if (!area) {
        GuestLeave(tourist);
        return;
    }
    platform::Handle<TouristsManager> manager = *this;
    platform::Handle<Tourist> wandering = tourist;
    tourist.character->SetDestination(area->RandomPos(), [manager, wandering] {
        if (manager && wandering) manager->GuestLeave(*wandering);
    });
}

void TouristsManager::GuestAccelerateLeave(Tourist& tourist) {
    // Set before the walk begins so that it covers the whole way out.
    tourist.character->SetWalkSpeedMultiple(2);
    GuestLeave(tourist);
}

std::vector<Tourist*> TouristsManager::GetEnumerator() const {
    std::vector<Tourist*> live;
    // Handles whose guest was destroyed elsewhere stay in the list and are skipped here. The
    // returned pointers are a snapshot: do not keep them beyond the moment, since a guest may be
    // destroyed later.
    for (const auto& guest : tourists)
        if (guest) live.push_back(guest.Get());
    return live;
}

std::vector<Tourist*> TouristsManager::FindVicinalTourist(const platform::Transform& center, float r,
                                                          int32_t amount) const {
    std::vector<Tourist*> found;
    const platform::Vec2 from = center.position().xy();
    for (Tourist* guest : GetEnumerator()) {
        // Stops at the limit without sorting by distance: with amount 2 and three guests in range,
        // the two that came first are returned even if the third is nearer. An amount of 0 or less
        // finds nobody.
        if (int32_t(found.size()) >= amount) break;
        if (platform::Vec2::Distance(guest->transform().position().xy(), from) <= r) found.push_back(guest);
    }
    return found;
}

void TouristsManager::CheckTouristUnlockCondition() {
    BeanManager& beans = *BeanManager::Instance();
    const DataManager& data = DataManager::Instance();
    try {
        // Only groups with a template are considered, as no guest could be created for the others.
        for (const int32_t group : prefabGroups_) {
            if (beans.GetCustomerUnlock(group)) continue;
            const Customer& row = data.GetCustomer(group);
            // -1 switches a condition off, and the conditions that remain must all hold. Prestige
            // is tested together with the hair, so -1 in UnlockHair waives both.
            if (row.UnlockHair != -1 &&
                !(beans.GetPlayerPrestige() >= int64_t(row.UnlockPrestige) && beans.GetHairLv(row.UnlockHair) > 0))
                continue;
            if (row.UnlockLetter != -1 && !beans.GetHadLetter(row.UnlockLetter)) continue;
            if (row.UnlockAdorn != "-1") {
                // A pair of decoration and lowest level: "12,3" asks for decoration 12 at level 3
                // or higher.
                const std::vector<int> claim = TextList::Ints(row.UnlockAdorn);
                if (claim.size() != 2) throw std::invalid_argument("decoration claim \"" + row.UnlockAdorn + "\"");
                if (beans.GetAdornLv(claim[0]) < claim[1]) continue;
            }
            beans.SetCustomerUnlock(group, true);
        }
    } catch (const std::exception& error) {
        // The try surrounds the whole loop, so an exception ends this pass; groups unlocked before
        // it stay unlocked, and the next pass starts again from the first group.
        platform::Log::Error(std::string("customer unlock check: ") + error.what());
    }
}

}  // namespace Vexel
