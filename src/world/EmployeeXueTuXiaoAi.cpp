/*
 * Adds one step to the patrol: each StartWork, and so each new leg, also calls OnAutoConfirmStart
 * for the hairstyle bubbles.
 */
#include "world/EmployeeXueTuXiaoAi.h"

#include "salon/ChoosehairBubble.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeXueTuXiaoAi::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->xuetuRestTran);
}

void EmployeeXueTuXiaoAi::StartWork() {
    EmployeePatrol::StartWork();
    ChoosehairBubble::OnAutoConfirmStart();
}

}  // namespace Vexel
