#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Bean.h"
#include "core/Notify.h"
#include "core/NotifyBody.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"

namespace Vexel {

class DataExchangeCenter;
class BeanManager;
class DataManager;
class StartupSteps;

// The start-up component on the one object of the scene "Start": builds every manager in a
// fixed order (those of the subsystems through the steps it is given), keeps its object for the
// whole run, owns the debug flag and the three game-wide events, forwards frames to the window
// manager and saves on pause and at the end.
class GameManager : public platform::Component {
public:
    using DataNotify = platform::Event<Notify, const NotifyBody*>;
    using DataModify = platform::Event<Bean, const std::string&>;
    using LanguageModify = platform::Event<>;

    // Every write of the store commits at once; besides pause and quit, a checkpoint this often
    // keeps its write-ahead log short.
    static constexpr double CheckpointSeconds = 60;

    static GameManager* Instance() { return instance_; }
    static DataExchangeCenter* DataCenter() { return dataCenter_; }
    // The start-up steps publish the reaction table they attach.
    static void SetDataCenter(DataExchangeCenter* center) { dataCenter_ = center; }

    bool IsDebug = false;
    std::vector<std::shared_ptr<const platform::Sprite>> Hair;

    DataNotify NotifyHandle;
    DataModify DataModifyHandle;
    LanguageModify LanguageModifyHandle;

    void OnNotify(Notify id, const NotifyBody* body) { NotifyHandle.Raise(id, body); }
    void OnDataModify(Bean id, const std::string& value) { DataModifyHandle.Raise(id, value); }
    void OnLanguageModify() { LanguageModifyHandle.Raise(); }

    // Sets the debug flag from "true" or "false" (any letter case, white space ignored); any
    // other text is a format error and leaves the flag as it was.
    void OnDebug(const std::string& text);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    // Without steps only core is built.
    explicit GameManager(std::unique_ptr<StartupSteps> steps = nullptr);
    ~GameManager() override;

private:
    void BuildConfiguration();
    platform::PreferenceStore& PlayerStore();

    std::unique_ptr<DataManager> dataManager_;
    std::unique_ptr<BeanManager> beanManager_;
    std::unique_ptr<StartupSteps> steps_;

    static inline GameManager* instance_ = nullptr;
    static inline DataExchangeCenter* dataCenter_ = nullptr;
};

}  // namespace Vexel
