/*
 * Pairs each world component class with the text name by which scene data asks for it in a
 * component's "type" field. One function does all the work by filling the registry it is given,
 * and it keeps no state of its own. It has to run before a scene that names one of these types is
 * loaded, because the loader can only find types already registered.
 */
#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "world/BackYardLock.h"
#include "world/CoinThrower.h"
#include "world/DialogBox.h"
#include "world/DialogManager.h"
#include "world/DropCoin.h"
#include "world/DropPrestige.h"
#include "world/DropRareCoin.h"
#include "world/DummyService.h"
#include "world/EmployeeCashier.h"
#include "world/EmployeeCleaner.h"
#include "world/EmployeeFuwuYuan.h"
#include "world/EmployeeGuard.h"
#include "world/EmployeeHairstylist.h"
#include "world/EmployeeManager.h"
#include "world/EmployeeTuiXiaoYuanXiaoDi.h"
#include "world/EmployeeWeiHuYuanXiaoFan.h"
#include "world/EmployeeXuanchuanyuan.h"
#include "world/EmployeeXueTuXiaoAi.h"
#include "world/EmployeeZongjan.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"
#include "world/ScaledSpineEffect.h"
#include "world/ServiceTip.h"
#include "world/SpineEffect.h"
#include "world/WatchArea.h"
#include "world/XiaoFeiPanelController.h"
#include "world/XiangShuiLock.h"
#include "world/XuanchuanQiQiuRen.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {

void RegisterWorldComponents(platform::ComponentRegistry& registry) {
    // The template argument picks the C++ class and the string is the name the data uses. Renaming
    // a class is harmless to existing scenes as long as its string stays as it is; changing a
    // string means changing the data with it.
    registry.Register<CoinThrower>("CoinThrower");
    registry.Register<DropCoin>("DropCoin");
    registry.Register<DialogManager>("DialogManager");
    registry.Register<DialogBox>("DialogBox");
    registry.Register<GarbageManager>("GarbageManager");
    registry.Register<Garbage>("Garbage");
    registry.Register<ServiceTip>("ServiceTip");
    registry.Register<XiaoFeiPanelController>("XiaoFeiPanelController");
    registry.Register<DropPrestige>("DropPrestige");
    registry.Register<DropRareCoin>("DropRareCoin");
    registry.Register<WatchArea>("WatchArea");
    registry.Register<DummyService>("DummyService");
    registry.Register<SpineEffect>("SpineEffect");
    // Registered under a name of its own, so data picks between this effect and SpineEffect by the
    // type name alone.
    registry.Register<ScaledSpineEffect>("ScaledSpineEffect");
    // Each employee role is a class of its own, so a new role needs its include above and a line
    // here.
    registry.Register<EmployeeCashier>("EmployeeCashier");
    registry.Register<EmployeeCleaner>("EmployeeCleaner");
    registry.Register<EmployeeFuwuYuan>("EmployeeFuwuYuan");
    registry.Register<EmployeeGuard>("EmployeeGuard");
    registry.Register<EmployeeHairstylist>("EmployeeHairstylist");
    registry.Register<EmployeeManager>("EmployeeManager");
    registry.Register<EmployeeTuiXiaoYuanXiaoDi>("EmployeeTuiXiaoYuanXiaoDi");
    registry.Register<EmployeeWeiHuYuanXiaoFan>("EmployeeWeiHuYuanXiaoFan");
    registry.Register<EmployeeXuanchuanyuan>("EmployeeXuanchuanyuan");
    registry.Register<EmployeeXueTuXiaoAi>("EmployeeXueTuXiaoAi");
    registry.Register<EmployeeZongjan>("EmployeeZongjan");
    registry.Register<XuanchuanQiQiuRen>("XuanchuanQiQiuRen");
    registry.Register<ZoomInZoomOut>("ZoomInZoomOut");
    registry.Register<BackYardLock>("BackYardLock");
    registry.Register<XiangShuiLock>("XiangShuiLock");
}

}  // namespace Vexel
