/*
 * Puts the toast link, window manager, achievements and guide in place in two steps.
 * AttachComponents must run before BuildManagers, because it stores the start object to which the
 * red dot component is then added; without it that component is skipped.
 */
#include "game/GameStartup.h"

#include "core/GameManager.h"
#include "goals/AchieveManager.h"
#include "goals/DataExchangeCenter.h"
#include "platform/GameObject.h"
#include "ui/GuideManager.h"
#include "ui/RedDotSystem.h"
#include "ui/UIManagers.h"

namespace Vexel {

// Defined here because the header only forward-declares the manager types, and the unique_ptr
// members need them complete to delete them.
GameStartup::GameStartup() = default;

GameStartup::~GameStartup() {
    // The link is cleared only while it still points at this toast, so one installed since by
    // another owner stays.
    if (&ToastLink::Get() == &toast_) ToastLink::Install(nullptr);
}

void GameStartup::AttachComponents(platform::GameObject& startObject) {
    GameManager::SetDataCenter(&startObject.AddComponent<DataExchangeCenter>());
    ToastLink::Install(&toast_);
    startObject_ = startObject;
}

void GameStartup::BuildManagers(platform::PreferenceStore& store, SaveCopy& keptSave) {
    windowManager_ = std::make_unique<UIManagers>();
    achieveManager_ = std::make_unique<AchieveManager>(store, keptSave);
    guideManager_ = std::make_unique<GuideManager>();
    if (startObject_) startObject_->AddComponent<RedDotSystem>();
}

void GameStartup::Update() {
    if (windowManager_) windowManager_->Update();
}

}  // namespace Vexel
