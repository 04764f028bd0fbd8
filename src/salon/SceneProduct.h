#pragma once
#include "platform/Handle.h"

namespace platform {
class GameObject;
}

namespace Vexel {

struct ProductBean;

// A product shown on the display shelf: its picture in the salon and the shelf slot's record
// (owned by the player-state store). A finished product leaves the shelf at the next refresh.
struct SceneProduct {
    platform::Handle<platform::GameObject> product;
    ProductBean* bean = nullptr;
    bool isFinished = false;
};

}  // namespace Vexel
