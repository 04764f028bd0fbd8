/*
 * Draws one catalogue cell and opens the details window on a tap. OnCreate finds the widgets and
 * subscribes the tap; SetData fills them and can be called again to reflect a visit or a collected
 * reward. The tap reads CurrCustomer when it fires, so it opens the row set last.
 */
#include "upgrades/CustomItem.h"

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/Multilingual.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "ui/UIManagers.h"
#include "upgrades/FirstVisitReward.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

void CustomItem::OnCreate() {
    const platform::Transform* own = &transform();
    redDotNode = Utils::Find<RedDotNode>(own, "RedDotNode");
    Icon = Utils::Find<platform::Image>(own, "Icon");
    Lock = Utils::Find<platform::GameObject>(own, "Lock");
    Name = Utils::Find<Multilingual>(own, "NameBg/Name");
    if (auto* button = gameObject().GetComponent<platform::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            // The inner callback holds a Handle instead of this, because the cell may be gone by
            // the time Utils::ButtonClick runs it.
            Utils::ButtonClick(transform(), [self = platform::Handle<CustomItem>(this)] {
                if (!self || !self->CurrCustomer) return;
                if (UIManagers* windows = UIManagers::Instance())
                    windows->ShowWindow("CustomPanel", "CustomInfoPanel", self->CurrCustomer);
            });
        });
    }
}

void CustomItem::SetData(const Customer& row) {
    // Stores the address, not a copy, so the row must outlive the cell.
    CurrCustomer = &row;
    WindowParts::SetActive(Lock, false);
    const BeanManager& beans = *BeanManager::Instance();
    const bool attended = beans.GetCustomerAttended(row.Group);
    if (Name) WindowParts::ShowText(*Name, attended ? row.Name : "key_wtf");
    if (Icon) {
        Icon->sprite = WindowParts::CustomerPicture(attended ? row.Icon : "ui_keren_weijiesuo");
        Icon->SetNativeSize();
    }
    WindowParts::RegisterBadge(redDotNode, row.Group);
    if (const RedDotSystem* badges = RedDotSystem::Instance(); badges && redDotNode) badges->ShowCustomer(*redDotNode, row.Group);
}

}  // namespace Vexel
