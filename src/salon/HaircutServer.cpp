/*
 * Carries a haircut from the head of the line to the guest's walk away. OnUpdate looks for a chair
 * and a guest to pair, and Serve picks the hairstyle, works out time and price and registers three
 * callbacks with the chair. Barber and guest then walk there separately, and once both have
 * arrived the player's choice starts the work. The callbacks can run long after Serve has
 * returned, so they hold handles and check them before use. workTables ties a chair to its barber,
 * and two routines add idle talk and a reminder finger.
 */
#include "salon/HaircutServer.h"

#include <algorithm>
#include <stdexcept>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Res.h"
#include "core/Saturating.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "salon/ChoosehairBubble.h"
#include "salon/HaircutProgressbar.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "core/links/WindowsLink.h"
#include "core/config/TextNumber.h"
#include "world/CoinThrower.h"
#include "world/DialogManager.h"
#include "world/EmployeeHairstylist.h"
#include "world/EmployeeManager.h"
#include "world/WatchArea.h"

namespace Vexel {

namespace {

constexpr int32_t DirectorGroup = 1000;
constexpr int32_t HaircutBoostGroup = 300;
// Seconds a hairstyle bubble may stay unanswered before the finger may point at it.
constexpr double BubbleFingerAge = 18.0;

EmployeeHairstylist* StylistActions(AbstractCharacter* stylist) {
    return stylist ? stylist->gameObject().GetComponent<EmployeeHairstylist>() : nullptr;
}

// Entry `index` of a picture list, or none when the list is shorter.
std::shared_ptr<const platform::Sprite> PictureAt(const std::vector<std::shared_ptr<const platform::Sprite>>& list,
                                                  int32_t index) {
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : nullptr;
}

}  // namespace

void HaircutServer::LoadFields(platform::FieldReader& fields) {
    Server::LoadFields(fields);
    fields.ReadPrefab("hairstylistPrefab", hairstylistPrefab);
    fields.ReadPrefab("ChoosehairBubblePrefab", ChoosehairBubblePrefab);
    fields.ReadPrefab("haircutProgressbarPrefab", haircutProgressbarPrefab);
    fields.ReadComponents("hairstylistWanderAreas", hairstylistWanderAreas);
}

void HaircutServer::OnStart() {
    InitServices();
    StartRoutine(IdlehairstylistDialogRoutine());
    StartRoutine(BubbleTimeOutRoutine());
}

void HaircutServer::SetLevel(Service& service, int level) {
    Server::SetLevel(service, level);
    // The table entry marks a chair that already has its barber: a step from level 1 to 2 returns
    // here instead of adding a second one.
    if (level < 1 || workTables.contains(&service)) return;
    // Done before the template check, so the chair opens even when no barber can be made for it.
    if (service.GetServiceState() == ServiceState::Locked) service.SetServiceState(ServiceState::Idle);
    if (!hairstylistPrefab) return;
    auto* stylist = engine().Instantiate(*hairstylistPrefab, &gameObject()).GetComponent<AbstractCharacter>();
    if (!stylist) throw std::logic_error("the barber template has no AbstractCharacter");
    hairstylists.emplace_back(stylist);
    const platform::Vec2 post = service.WorkerPoint();
    stylist->transform().SetPosition({post.x, post.y, 0});
    stylist->SetDestination(post, nullptr);
    workTables[&service] = stylist;
}

AbstractCharacter* HaircutServer::StylistOf(const Service& chair) const {
    // The result is none for a chair without an entry and also when its barber has been destroyed,
    // so callers have to test it.
    auto found = workTables.find(&chair);
    return found == workTables.end() ? nullptr : found->second.Get();
}

// The steps build on each other: the director's speed-up first, then the guest's own skill on the
// shortened time, and the lower limit last so that neither can get below it.
float HaircutServer::HaircutDuration(const Hair& row, const Tourist& guest) {
    float d = float(row.UseTime);
    if (const EmployeeManager* staff = EmployeeManager::Instance(); staff && staff->IsZongjianWorking()) {
        const BeanManager& beans = *BeanManager::Instance();
        // SkillVal1 acts as a percentage of extra speed: a 60 s haircut with a value of 20 takes
        // 60 * 100 / 120 = 50 s. The divisor is kept at 1 or more, so a value of -100 or less can
        // neither divide by zero nor make the time negative.
        if (const Employee* director =
                DataManager::Instance().GetEmployee(DirectorGroup, beans.GetEmployeeLv(DirectorGroup)))
            d = d * 100.0f / std::max(director->SkillVal1 + 100.0f, 1.0f);
    }
    if (guest.GetSkillType() == 1) d = guest.Skill1_RepeatAndSpeedUp(d).second;
    return std::max(d, ShortestHaircut);
}

int64_t HaircutServer::HaircutPrice(const Hair& row, const Tourist& guest) {
    int64_t p = row.Output;
    // The guest's multiple comes before the advertising rate, and the two compound: 200 doubled by
    // the skill and then boosted at a rate of 3 gives 1200.
    if (guest.GetSkillType() == 0) p = guest.Skill0_Multiple(p);
    const BeanManager& beans = *BeanManager::Instance();
    if (beans.GetAdvertisingEarningsHair(HaircutBoostGroup)) {
        const Advertising& boost =
            DataManager::Instance().GetAdvertising(HaircutBoostGroup, beans.GetAdvertisingLV(HaircutBoostGroup));
        // Saturating, because a high price times a high rate could otherwise overflow 64 bits.
        p = SaturatingMultiply(p, TextNumber::ParseInt64(boost.Rate));
    }
    // A negative result from the configured values becomes a free haircut, not a charge against
    // the player.
    return std::max<int64_t>(p, 0);
}

void HaircutServer::OnUpdate() {
    // One call hands over at most one guest, so further free chairs are filled on later frames.
    const HandOver next = TakeHead();
    if (!next.guest) return;
    try {
        Serve(*next.seat, *next.guest);
    } catch (const std::exception& error) {
        // Everything that can fail is looked up before the chair is taken: the guest, already out
        // of the line, is sent home instead of standing there for ever.
        platform::Log::Error(std::string("haircut hand-over failed: ") + error.what());
        if (TouristsManager* manager = TouristsManager::Instance()) manager->GuestLeave(*next.guest);
    }
}

void HaircutServer::Serve(Service& chair, Tourist& guest) {
    std::vector<const HairBean::Hair*> unlocked;
    for (const HairBean::Hair* researched : BeanManager::Instance()->GetUnlockedHair()) unlocked.push_back(researched);
    const HairBean::Hair* hair = CollectionExtensions::Random(unlocked);
    // With nothing researched there is no style to draw, and the exception makes OnUpdate send the
    // guest home.
    if (!hair) throw std::runtime_error("no hairstyle is researched");
    const Hair* row = DataManager::Instance().GetHair(hair->HairGroup, hair->HairLevel());
    if (!row) throw std::runtime_error("no row for hairstyle " + std::to_string(hair->HairGroup));
    // Both picture lists use the same index, the group divided by 100 without remainder: groups
    // 300 and 350 both give 3. A list too short for it yields no picture, and the haircut still
    // goes on.
    const int32_t index = hair->HairGroup / 100;
    auto worn = PictureAt(GameManager::Instance()->Hair, index);
    auto icon = Res::Instance() ? PictureAt(Res::Instance()->Hairs, index) : nullptr;
    const float d = HaircutDuration(*row, guest);
    const int64_t p = HaircutPrice(*row, guest);
    AbstractCharacter* stylist = StylistOf(chair);

    // The work is registered before anyone walks, but StartWork waits for the choice made further
    // down. Time and price are therefore fixed now, and a boost that changes during the wait does
    // not alter this haircut.
    chair.RegisterWork(guest, d, GetServiceFunc(guest, stylist, d), GetCompleteServiceFunc(guest, stylist, worn, chair),
                       p, GetFinishSessionFunc(guest, chair));
    struct Ready {
        bool stylist = false;
        bool guest = false;
    };
    // Shared by both arrival callbacks, which outlive this call. Each sets its own flag and then
    // tests the other's, so whoever arrives second goes on and the order does not matter.
    auto ready = std::make_shared<Ready>();
    platform::Handle<HaircutServer> self = *this;
    platform::Handle<Tourist> seated = guest;
    platform::Handle<AbstractCharacter> barber = stylist;
    platform::Handle<Service> seat = chair;
    auto bothReady = [self, seated, barber, seat, icon] {
        if (self && seated && seat)
            self->WaitPlayerChooseHairstyle(*seated, barber.Get(), icon, [seat] {
                if (seat) seat->StartWork();
            });
    };
    // For a chair without a barber this sets the flag at once, while the guest's is still false,
    // so the guest's arrival is what continues.
    HairstylistReturn(chair, [ready, bothReady] {
        ready->stylist = true;
        if (ready->guest) bothReady();
    });
    guest.character->SetDestination(chair.GuestPoint(), [ready, bothReady] {
        ready->guest = true;
        if (ready->stylist) bothReady();
    });
}

std::function<void()> HaircutServer::GetServiceFunc(Tourist& guest, AbstractCharacter* stylist, float duration) {
    platform::Handle<HaircutServer> self = *this;
    platform::Handle<Tourist> seated = guest;
    platform::Handle<AbstractCharacter> barber = stylist;
    return [self, seated, barber, duration] {
        // With the guest gone, the barber's animation and the progress bar do not start either.
        if (!seated) return;
        seated->PlayCutHair();
        if (EmployeeHairstylist* actions = StylistActions(barber.Get())) actions->PlayCutHair();
        if (self) self->CreateHaircutProgressbar(*seated, duration);
    };
}

std::function<void()> HaircutServer::GetCompleteServiceFunc(Tourist& guest, AbstractCharacter* stylist,
                                                            std::shared_ptr<const platform::Sprite> hair,
                                                            Service& chair) {
    platform::Handle<Tourist> seated = guest;
    platform::Handle<AbstractCharacter> barber = stylist;
    // Copied now so that the callback does not need the chair itself.
    const bool toRight = chair.isMoneyJumpToRight;
    // The skill is read while the chair is taken, so a missing customer row cannot stop the timer.
    const int32_t skill = guest.GetSkillType();
    return [seated, barber, hair, toRight, skill] {
        if (!seated) return;
        seated->SetHair(hair);
        CoinThrower* thrower = CoinThrower::Instance();
        const platform::Vec3 at = seated->transform().position();
        // Types 2 and 3 pay out here, at the end of the haircut, and a reward of 0 or less throws
        // nothing. Types 0 and 1 have already had their effect in HaircutPrice and
        // HaircutDuration.
        if (skill == 2) {
            if (const int32_t prestige = seated->Skill2_ExtraPrestige(); prestige > 0 && thrower)
                thrower->ThrowPrestige(prestige, at, toRight);
        } else if (skill == 3) {
            if (const int32_t gold = seated->Skill3_ExtraRareCurrency(); gold > 0 && thrower)
                thrower->ThrowRareCurrency(gold, at, toRight);
        }
        DialogManager* speech = DialogManager::Instance();
        if (barber) {
            if (EmployeeHairstylist* actions = StylistActions(barber.Get())) actions->StopWork();
            if (speech) speech->EmployeeDialogTrigger(barber->transform(), -1, 2);
        }
        if (speech) speech->BarberServiceCompleteTrigger(*seated);
    };
}

std::function<void()> HaircutServer::GetFinishSessionFunc(Tourist& guest, Service& chair) {
    platform::Handle<HaircutServer> self = *this;
    platform::Handle<Tourist> seated = guest;
    platform::Handle<Service> seat = chair;
    return [self, seated, seat] {
        if (seated) {
            seated->character->CarryOn();
            seated->AutoIdlWalk();
        }
        // The barber strolls off only when nobody is waiting; otherwise it stays for the next
        // guest. Serve calls it back through HairstylistReturn.
        if (!self || !seat || !self->queue || self->queue->QueueCount() != 0) return;
        std::vector<WatchArea*> areas;
        for (auto& area : self->hairstylistWanderAreas)
            if (area) areas.push_back(area.Get());
        if (WatchArea* area = CollectionExtensions::Random(areas)) self->HairstylistWander(*seat, area->RandomPos());
    };
}

void HaircutServer::HairstylistReturn(Service& chair, std::function<void()> whenReady) {
    AbstractCharacter* stylist = StylistOf(chair);
    // A chair without a barber does not wait for one.
    if (!stylist) {
        // Calling it directly keeps the guest's arrival from waiting for a second flag that nobody
        // would set.
        whenReady();
        return;
    }
    stylist->SetDestination(chair.WorkerPoint(), std::move(whenReady));
}

bool HaircutServer::CanOfferAppointment() const {
    // The offer waits for a tap on the guest's finger and an answer in its window; without
    // either the guest would wait at the chair for ever.
    const TouristsManager* guests = TouristsManager::Instance();
    return guests && guests->fingerprefab && WindowsLink::Get().HasWindow("ReservationTaskPanel");
}

void HaircutServer::WaitPlayerChooseHairstyle(Tourist& guest, AbstractCharacter* stylist,
                                              std::shared_ptr<const platform::Sprite> icon,
                                              std::function<void()> start) {
    guest.PlaySitDown();
    // No finger template, no window or no task for this guest's group all lead straight to the
    // hairstyle bubble.
    const AppointmentTask* offer =
        CanOfferAppointment() ? DataManager::Instance().PickAppointmentTask(guest.groupId) : nullptr;
    if (!offer) {
        CreateHairstyleBubble(guest, icon, start);
        if (DialogManager* speech = DialogManager::Instance(); speech && stylist)
            speech->EmployeeDialogTrigger(stylist->transform(), -1, 0);
        return;
    }
    platform::Log::Info("触发预约任务");
    platform::Handle<HaircutServer> self = *this;
    platform::Handle<Tourist> seated = guest;
    // Confirming the offer leads back to the ordinary path: the finger goes away and the bubble
    // appears, which in turn holds the start of the haircut. Guest or station may have gone while
    // the window was open, hence the check.
    auto accepted = [self, seated, icon, start] {
        if (!self || !seated) return;
        seated->HideFingerTip();
        self->CreateHairstyleBubble(*seated, icon, start);
    };
    // The task is kept as a plain pointer until the player taps, so its row has to outlive that
    // wait.
    guest.ShowFingerTip(FingerStyle::Bang, [offer, accepted] {
        WindowsLink::Get().ShowWindow("", "ReservationTaskPanel", AppointmentTaskContext{offer, accepted});
    });
}

void HaircutServer::CreateHairstyleBubble(Tourist& guest, std::shared_ptr<const platform::Sprite> icon,
                                          std::function<void()> start) {
    if (!ChoosehairBubblePrefab) {
        platform::Log::Error("no hairstyle bubble template: the haircut starts at once");
        // Without a bubble nothing else would call start, and the guest would sit in the chair for
        // good.
        start();
        return;
    }
    auto* bubble = engine().Instantiate(*ChoosehairBubblePrefab).GetComponent<ChoosehairBubble>();
    if (!bubble) throw std::logic_error("the hairstyle bubble template has no ChoosehairBubble");
    bubble->Init(guest, std::move(icon), std::move(start));
}

void HaircutServer::CreateHaircutProgressbar(Tourist& guest, float duration) {
    if (!haircutProgressbarPrefab) return;
    // Created without a parent, since Init moves the bar under the interface panel when there is
    // one.
    auto* bar = engine().Instantiate(*haircutProgressbarPrefab).GetComponent<HaircutProgressbar>();
    if (bar) bar->Init(guest.transform(), duration);
}

void HaircutServer::HairstylistWander(Service& chair, platform::Vec2 point) {
    AbstractCharacter* stylist = StylistOf(chair);
    if (!stylist) return;
    platform::Handle<AbstractCharacter> barber = stylist;
    stylist->SetDestination(point, [barber] {
        // On arrival a draw of 0 to 3 makes the barber dance; a higher one leaves it standing.
        if (!barber || barber->engine().random().Range(0, 10) > 3) return;
        if (EmployeeHairstylist* actions = StylistActions(barber.Get())) actions->Dance();
    });
}

platform::Routine HaircutServer::IdlehairstylistDialogRoutine() {
    co_await platform::WaitSeconds{7};
    while (true) {
        if (Service* idle = GetAvaliableService())
            if (AbstractCharacter* stylist = StylistOf(*idle); stylist && DialogManager::Instance())
                DialogManager::Instance()->EmployeeDialogTrigger(stylist->transform(), -1, 1);
        // The wait has to stay outside the conditions: a pass that finds no free chair or barber
        // must still yield, or the loop would never return control.
        co_await platform::WaitSeconds{7};
    }
}

platform::Routine HaircutServer::BubbleTimeOutRoutine() {
    co_await platform::WaitSeconds{5};
    while (true) {
        // One finger at a time: while one is showing, no bubble is examined.
        if (!ChoosehairBubble::IsFingerTipShowing || !ChoosehairBubble::fingerTip) {
            const platform::DateTime now = engine().clock().Now();
            // Takes the first record that is old enough, without comparing ages. As checks are 5 s
            // apart, a bubble that turns 18 s old just after one waits almost 5 s more.
            for (const auto& [bubble, created] : ChoosehairBubble::bubbleRecordDic) {
                if (bubble && now.SecondsSince(created) >= BubbleFingerAge) {
                    ChoosehairBubble::ShowFingerTip(*bubble);
                    break;
                }
            }
        }
        co_await platform::WaitSeconds{5};
    }
}

}  // namespace Vexel
