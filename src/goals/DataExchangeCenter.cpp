#include "goals/DataExchangeCenter.h"

#include "core/GameManager.h"

namespace Vexel {

void DataExchangeCenter::OnStart() {
    if (auto* game = GameManager::Instance()) {
        subscription_ = game->NotifyHandle.Subscribe([this](Notify id, const NotifyBody* body) { DataNotify(id, body); });
    }
}

void DataExchangeCenter::DataNotify(Notify, const NotifyBody*) {
    // The reactions arrive with the goals (achievements, daily tasks, dialogs, comments).
}

}  // namespace Vexel
