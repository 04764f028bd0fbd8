#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace platform {
class Transform;
}

namespace Vexel {

class DialogBox;
class Tourist;

// The salon's speech bubbles: draws a line of the guest or employee lines for a speaker's group
// and situation (most situations also roll the line's chance), shows it over the speaker, and
// lets the barber station's waiting and seated guests chatter on their own.
class DialogManager : public platform::Component {
public:
    static DialogManager* Instance() { return instance_.Get(); }

    std::shared_ptr<const platform::Prefab> dialogPrfab;
    float barberQueueDialogMinInterval = 1.0f;
    float barberQueueDialogMaxInterval = 5.0f;
    // The open bubbles, oldest first.
    static inline std::vector<platform::Handle<DialogBox>> aliveDialogBox;

    std::optional<std::string> TryGuestDialog(int characterId, int condition);
    std::optional<std::string> GetGuestDialog(int characterId, int condition);
    std::optional<std::string> TryEmployeeDialog(int groupId, int condition);

    // Shows a bubble over the speaker, replacing the speaker's open one.
    void Create(platform::Transform& tran, const std::string& content, float duration);
    void EmployeeDialogTrigger(platform::Transform& employeeTran, int groupId, int condition);
    void ExactDialogTrigger(platform::Transform& origin, int condition);
    void BarberServiceCompleteTrigger(Tourist& t);
    // Lines for the guests near a point, in the order they came, until one draws no line or
    // sits still being served.
    void UniversialVicinalDialogTrigger(platform::Transform& origin, float radius, int max, int condition);

    static void RemoveDialogBox(DialogBox& d);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowOver(platform::Transform& speaker, const std::optional<std::string>& line, float duration);
    platform::Routine BarberQueueDialogRoutine();
    platform::Routine BarberServiceDialogRoutine();
    Tourist* RandomQueuedBarberGuest();
    Tourist* RandomGuestInBarberChair();

    static inline platform::Handle<DialogManager> instance_;
};

}  // namespace Vexel
