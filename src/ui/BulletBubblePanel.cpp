/*
 * Picks a comment line for a group and sends copies of it across the layer. SpawnBubbleAdron
 * chooses the line and the number of copies; SpawnBubble builds one bubble, places it at random,
 * slides it to EndX and has it destroyed shortly after it arrives.
 */
#include "ui/BulletBubblePanel.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/RandomSource.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Utf8.h"
#include "ui/BulletBubbleItem.h"

namespace Vexel {

void BulletBubblePanel::LoadFields(platform::FieldReader& fields) { fields.Read("startV3", startV3); }

void BulletBubblePanel::OnCreate() {
    instance_ = this;
    if (!engine().random().Deterministic()) random_ = platform::RandomSource::FromEntropy();
}

void BulletBubblePanel::OnDestroy() {
    // A panel that has already been replaced by a newer one must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

void BulletBubblePanel::SpawnBubbleAdron(int32_t group) {
    const DataManager& data = DataManager::Instance();
    const int set = data.GetBulletBubbleOdds(group);
    if (set == -1) return;
    std::string line;
    try {
        line = data.GetBulletBubbleStr(set);
    } catch (const NotFoundKeyException&) {
        return;  // a group the table gives no comments
    }
    // Counts characters, not bytes: a single Chinese character takes three bytes in UTF-8 but is
    // still too short.
    if (platform::CodePointCount(line) < 2) return;
    // The upper bound is exclusive, so this gives 1 or 2. The line was drawn once above, so both
    // copies say the same.
    const int copies = random_.Range(1, 3);
    for (int i = 0; i < copies; ++i) SpawnBubble(line);
}

void BulletBubblePanel::SpawnBubble(const std::string& info) {
    auto prefab = Utils::GetRes<platform::Prefab>(ItemTemplate);
    if (!prefab) throw std::runtime_error(std::string("the template \"") + ItemTemplate + "\" is missing");
    platform::GameObject& bubble = engine().Instantiate(*prefab, &gameObject());
    bubble.SetActive(true);
    if (auto* item = bubble.GetComponent<BulletBubbleItem>()) item->SetInfo(info);
    bubble.transform().localScale = platform::Vec3::One();
    // With the default start of 600, 400 the bubble appears at x from 400 to 800 and y from 0 to
    // 350.
    const float x = random_.Range(startV3.x - 200, startV3.x + 200);
    const float y = random_.Range(0.0f, startV3.y - 50);
    bubble.transform().localPosition = {x, y, 0};
    // Whole tenths of a second, from 10.0 to 49.9.
    const double seconds = random_.Range(100, 500) * 0.1;
    // The callbacks below run seconds later, when the bubble or the panel may be gone; the handles
    // let them check first.
    platform::Handle<platform::GameObject> handle = bubble;
    platform::Handle<BulletBubblePanel> self = this;
    platform::ObjectTweens::LocalMoveX(bubble.transform(), EndX, seconds).OnComplete([self, handle] {
        if (!self) return;
        self->Invoke("RemoveBubble", RemoveDelaySeconds, [handle] {
            if (handle) handle->engine().Destroy(*handle);
        });
    });
}

}  // namespace Vexel
