#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "salon/AbstractCharacter.h"
#include "salon/Server.h"

namespace Vexel {

struct AppointmentTask;
struct Hair;
class Tourist;
class WatchArea;

// The barber station, every ordinary guest's first stop. Each built chair has its own barber.
// A free chair takes the head of the line, draws one of the player's hairstyles, prices and
// times the haircut, brings barber and guest to the chair and waits for the player to confirm
// the hairstyle bubble (or an appointment offer first).
class HaircutServer : public Server {
public:
    // The argument of the appointment windows.
    struct AppointmentTaskContext {
        const AppointmentTask* task = nullptr;
        std::function<void()> OnTaskConfirm;
    };

    // The shortest haircut: configuration that speeds it up beyond that cannot make it endless.
    static constexpr float ShortestHaircut = 0.1f;

    std::shared_ptr<const platform::Prefab> hairstylistPrefab;
    // The barbers, each a walking character; the barber's own animations are its EmployeeHairstylist.
    std::vector<platform::Handle<AbstractCharacter>> hairstylists;
    std::map<const Service*, platform::Handle<AbstractCharacter>> workTables;
    std::shared_ptr<const platform::Prefab> ChoosehairBubblePrefab;
    std::shared_ptr<const platform::Prefab> haircutProgressbarPrefab;
    std::vector<platform::Handle<WatchArea>> hairstylistWanderAreas;

    void SetLevel(Service& service, int level) override;

    // The haircut's length in seconds and its price in silver for this guest.
    static float HaircutDuration(const Hair& row, const Tourist& guest);
    static int64_t HaircutPrice(const Hair& row, const Tourist& guest);

    std::function<void()> GetServiceFunc(Tourist& guest, AbstractCharacter* stylist, float duration);
    std::function<void()> GetCompleteServiceFunc(Tourist& guest, AbstractCharacter* stylist,
                                                 std::shared_ptr<const platform::Sprite> hair, Service& chair);
    std::function<void()> GetFinishSessionFunc(Tourist& guest, Service& chair);
    void HairstylistReturn(Service& chair, std::function<void()> whenReady);
    void WaitPlayerChooseHairstyle(Tourist& guest, AbstractCharacter* stylist,
                                   std::shared_ptr<const platform::Sprite> icon, std::function<void()> start);
    void CreateHairstyleBubble(Tourist& guest, std::shared_ptr<const platform::Sprite> icon,
                               std::function<void()> start);
    void CreateHaircutProgressbar(Tourist& guest, float duration);
    void HairstylistWander(Service& chair, platform::Vec2 point);

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    platform::Routine IdlehairstylistDialogRoutine();
    platform::Routine BubbleTimeOutRoutine();
    void Serve(Service& chair, Tourist& guest);
    AbstractCharacter* StylistOf(const Service& chair) const;
    bool CanOfferAppointment() const;
};

}  // namespace Vexel
