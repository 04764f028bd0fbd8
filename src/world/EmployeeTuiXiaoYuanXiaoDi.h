#pragma once
#include <cstdint>
#include <functional>

#include "platform/DateTime.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "world/IEmpolyee.h"

namespace platform {
class GameObject;
}

namespace Vexel {

struct Product;

// The postman: sits at his seat under the mailbox bubble, goes off on a trip with the goods the
// player loads into his pocket (out through the back-yard exit, gone while a countdown runs) and
// comes back with letters. The trip's end is saved, so a restart during it resumes the countdown.
class EmployeeTuiXiaoYuanXiaoDi : public IEmpolyee {
public:
    // The bag product that shortens a trip.
    static constexpr int32_t SpeedUpGroup = 1004;

    platform::Handle<platform::GameObject> restTran;

    void StartWork() override;
    void StartRest() override;
    // Starts a trip; a trip already under way goes on unchanged.
    void StartOff();
    void Getback();
    void Sit();
    void ShowBubble();
    void HideBubble();
    void Absent();
    void SetVisible(bool flag);
    // The product picked from the bag to shorten the trip; `used` takes one out of the bag.
    void SpeedUp(const Product& product, const std::function<void()>& used);

    // A trip is under way (its saved end lies ahead).
    bool IsAway() const;
    // How the avatar stands: seated at home, walking, or gone on a trip.
    bool IsVisible() const;

    void LoadFields(platform::FieldReader& fields) override;

private:
    platform::Routine WaitGetbackRoutine();
    // The one countdown of the trip: a second one never runs beside it.
    void RunCountdown();
    platform::DateTime Now() const;
    platform::DateTime TripEnd() const;
    platform::Vec2 ExitPoint() const;
    void PlaceAt(platform::Vec2 point);

    platform::RoutineHandle countdown_;
};

}  // namespace Vexel
