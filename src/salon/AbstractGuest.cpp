/*
 * Records that a guest's customer group has been attended and manages one finger marker per guest.
 * The marker is created on first show, reused if it is merely inactive, and destroyed on hide, so
 * a later show builds a new one.
 */
#include "salon/AbstractGuest.h"

#include "core/BeanManager.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "salon/GameContext.h"
#include "salon/TouristsManager.h"
#include "core/links/FingerMarker.h"

namespace Vexel {

void AbstractGuest::LoadFields(platform::FieldReader& fields) { fields.Read("groupId", groupId); }

void AbstractGuest::SetIsExposed(bool exposed) {
    isExposed = exposed;
    BeanManager& beans = *BeanManager::Instance();
    // An attended group is left alone, so further guests of the group cause no second write.
    if (beans.GetCustomerProp(groupId, [](const CustomerBean& bean) { return bean.attended; })) return;
    beans.SetCustomerBeanProp(groupId, [](CustomerBean& bean) { bean.attended = true; });
}

void AbstractGuest::ShowFingerTip(FingerStyle style, std::function<void()> handler) {
    if (finger && finger->activeSelf()) return;
    if (!finger) {
        const TouristsManager* guests = TouristsManager::Instance();
        // Without a guest manager or prefab nothing is shown and the handler is dropped.
        if (!guests || !guests->fingerprefab) return;
        const GameContext* context = GameContext::Ctx();
        platform::GameObject* panel = context ? context->sceneUIPanel.Get() : nullptr;
        finger = engine().Instantiate(*guests->fingerprefab, panel);
    }
    // A marker that exists but was inactive comes through here too and gets the new style and
    // handler.
    finger->SetActive(true);
    if (auto* marker = finger->GetComponent<FingerMarker>()) {
        marker->Init(transform(), {0, 0}, style);
        marker->SetPointerDownAction(std::move(handler));
    }
}

void AbstractGuest::HideFingerTip() {
    if (finger) engine().Destroy(*finger);
    finger.Reset();
}

}  // namespace Vexel
