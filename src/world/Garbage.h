#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/TapTarget.h"
#include "platform/render/SpriteRenderer.h"

namespace Vexel {

class GarbageManager;

// One piece of litter on the salon floor. Every 2 s it sends one guest waiting in a line next
// to it away; a tap (or the cleaner) removes it.
class Garbage : public platform::Component, public platform::TapTarget {
public:
    static constexpr float ScareRadius = 2;
    static constexpr int ScareCandidates = 4;

    std::vector<std::shared_ptr<const platform::Sprite>> sprites;
    platform::Handle<platform::SpriteRenderer> render;
    std::shared_ptr<const platform::Sprite> currentSprite;
    platform::Handle<GarbageManager> garbageMgr;
    bool isCollected = false;

    void InitGrabage(GarbageManager& mgr);

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnColliderRelease() override;

private:
    platform::Routine notifyNearByGuest();
    void ScareOneGuest();
};

}  // namespace Vexel
