/*
 * Takes the rest spot from the manager's scene object; the patrol is inherited.
 */
#include "world/EmployeeZongjan.h"

#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeZongjan::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->zongjianRestTran);
}

}  // namespace Vexel
