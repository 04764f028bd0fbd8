#pragma once
#include <string>

#include "core/Bean.h"
#include "core/Notify.h"
#include "core/NotifyBody.h"

namespace Vexel {

// Raises the game-wide events through the start-up object; nothing happens before it exists
// (the tools and tests that run the store alone).
class GameEvents {
public:
    static void DataModify(Bean id, const std::string& value);
    static void Notification(Notify id, const NotifyBody& body);
};

}  // namespace Vexel
