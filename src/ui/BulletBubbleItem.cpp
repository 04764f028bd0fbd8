/*
 * Hands a comment's key or text to its label, if there is one; the numeric overload first looks up
 * a line through DataManager.
 */
#include "ui/BulletBubbleItem.h"

#include "core/DataManager.h"
#include "core/Utils.h"
#include "ui/Multilingual.h"

namespace Vexel {

void BulletBubbleItem::SetInfo(const std::string& info) {
    if (auto* text = Utils::Find<Multilingual>(&transform(), "BulletBubbleTxt")) text->SetKey(info);
}

void BulletBubbleItem::SetInfo(int32_t odds) { SetInfo(DataManager::Instance().GetBulletBubbleStr(odds)); }

}  // namespace Vexel
