#include "core/GameManager.h"

#include <stdexcept>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "core/SceneName.h"
#include "core/ScenesManager.h"
#include "core/SoundManager.h"
#include "core/StartupSteps.h"
#include "core/TaskManager.h"
#include "core/TextParse.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/PlatformServices.h"
#include "platform/tween/TweenModule.h"

namespace Vexel {

GameManager::GameManager(std::unique_ptr<StartupSteps> steps)
    : steps_(steps ? std::move(steps) : std::make_unique<StartupSteps>()) {}
GameManager::~GameManager() = default;

void GameManager::LoadFields(platform::FieldReader& fields) {
    fields.Read("IsDebug", IsDebug);
    fields.ReadSprites("Hair", Hair);
}

void GameManager::OnCreate() {
    // The order is binding: each step may use what the earlier ones built (the player state reads
    // the tables, the tutorial's fresh-game wipe reloads the player state, and the components
    // attached here use the managers from their first frame on). Steps of managers that do not
    // exist yet are absent: the badge system (before the first scene load). The subsystems'
    // parts come from the start-up steps.
    instance_ = this;
    auto& tweens = platform::TweenModule::Of(engine());
    tweens.SetCapacity(200, 800);
    tweens.SetDefaultRecycle(true);
    OnMessage("OnDebug", [this](const std::any& argument) { OnDebug(std::any_cast<std::string>(argument)); });
    gameObject().AddComponent<SDK>();
    steps_->AttachComponents(gameObject());
    engine().DontDestroyOnLoad(gameObject());
    BuildConfiguration();
    beanManager_ = std::make_unique<BeanManager>(PlayerStore());
    InvokeRepeating("CheckpointStore", CheckpointSeconds, CheckpointSeconds, [this] { PlayerStore().Flush(); });
    ScenesManager::Build();
    SoundManager::Build(gameObject());
    TaskManager::Build();
    steps_->BuildManagers(PlayerStore(), beanManager_->KeptSave());
    ScenesManager::Instance()->LoadScene(Utils::GetNameFromEnum(SceneName::Main).value());
}

void GameManager::BuildConfiguration() {
    platform::Engine& e = engine();
    dataManager_ = std::make_unique<DataManager>([&e](const std::string& path) { return e.resources().LoadText(path); });
    dataManager_->SetServices({
        .randomRange = [&e](int min, int maxExclusive) { return e.random().Range(min, maxExclusive); },
        .randomRangeReal = [&e](float min, float max) { return e.random().Range(min, max); },
        .interfaceLanguage = [] { return BeanBaseManager::Language(); },
        .playerLoginDays = [] { return BeanManager::Instance()->GetPlayerLoginDays(); },
    });
}

void GameManager::OnUpdate() { steps_->Update(); }

platform::PreferenceStore& GameManager::PlayerStore() {
    platform::PreferenceStore* store = engine().preferences();
    if (store == nullptr) throw std::logic_error("the player state needs a preference store");
    return *store;
}

void GameManager::OnPause(bool paused) {
    if (paused && beanManager_) beanManager_->SaveBean();
    platform::PlatformServices::Of(engine()).ads().OnApplicationPause(paused);
}

void GameManager::OnDestroy() {
    if (beanManager_) beanManager_->SaveBean();
    if (instance_ == this) instance_ = nullptr;
    dataCenter_ = nullptr;
}

void GameManager::OnDebug(const std::string& text) {
    IsDebug = ParseFlag(text);
    platform::Log::Info(std::string("应用debug设置") + (IsDebug ? "True" : "False"));
}

}  // namespace Vexel
