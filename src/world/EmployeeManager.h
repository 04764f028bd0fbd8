#pragma once
#include <string>
#include <vector>

#include "core/Bean.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "world/IEmpolyee.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class EmployeeTuiXiaoYuanXiaoDi;
class EmployeeXueTuXiaoAi;
class EmployeeZongjan;

// The staff of the salon and their clock: once a second it shows the hired employees, hides the
// others, and switches each hired one between its work and rest periods, which are saved so the
// schedule goes on across sessions.
class EmployeeManager : public platform::Component {
public:
    static EmployeeManager* Instance() { return instance_.Get(); }

    platform::Handle<platform::GameObject> guardRestTran;
    platform::Handle<platform::GameObject> chashierRestTran;
    platform::Handle<platform::GameObject> cleanerRestTran;
    platform::Handle<platform::GameObject> zongjianRestTran;
    platform::Handle<platform::GameObject> fuwuyuanRestTran;
    platform::Handle<platform::GameObject> xuanchuanyuanRestTran;
    platform::Handle<platform::GameObject> xuetuRestTran;
    // Every employee of the scene, in the order the clock visits them.
    std::vector<platform::Handle<IEmpolyee>> employees;
    platform::Handle<EmployeeXueTuXiaoAi> xiaoAi;
    platform::Handle<EmployeeZongjan> zongjian;
    platform::Handle<EmployeeTuiXiaoYuanXiaoDi> tuixiaoyuan;

    // Saved periods starting now.
    void EmployeeWork(IEmpolyee& e);
    void EmployeeRest(IEmpolyee& e);
    // The first listed employee of the group starts a saved work period.
    void UnlockEmployee(int group);
    void OnEmployeeProfileUpdateHandler(Bean id, const std::string& paras);

    bool IsXiaoAiWorking() const;
    bool IsZongjianWorking() const;
    // Sends the postman on a trip with what the player loaded into his pocket.
    void TuiXiaoYuanStart();

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitEmployees();
    platform::Routine RefreshWorkRestState();
    void refreshEmployee(IEmpolyee& e);
    platform::DateTime Now() const;

    platform::Subscription dataModify_;
    static inline platform::Handle<EmployeeManager> instance_;
};

}  // namespace Vexel
