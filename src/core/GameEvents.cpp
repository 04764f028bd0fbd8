/*
 * Passes each event to the current GameManager within the call; without one, the event is dropped,
 * not queued.
 */
#include "core/GameEvents.h"

#include "core/GameManager.h"

namespace Vexel {

void GameEvents::DataModify(Bean id, const std::string& value) {
    if (GameManager* manager = GameManager::Instance()) manager->OnDataModify(id, value);
}

void GameEvents::Notification(Notify id, const NotifyBody& body) {
    if (GameManager* manager = GameManager::Instance()) manager->OnNotify(id, &body);
}

}  // namespace Vexel
