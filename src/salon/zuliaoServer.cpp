/*
 * Ties the attendant's visibility to the station's first service: after each level change the
 * worker is switched on or off by that service's level.
 */
#include "salon/zuliaoServer.h"

#include "platform/GameObject.h"
#include "salon/Tourist.h"

namespace Vexel {

void zuliaoServer::SetLevel(Service& service, int level) {
    Server::SetLevel(service, level);
    if (worker && !services.empty() && services.front())
        worker->gameObject().SetActive(services.front()->currentLevel > 0);
}

zuliaoServer::GuestPlay zuliaoServer::WhileServed() const { return &Tourist::PlayZuliao; }

}  // namespace Vexel
