#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Engine;

// What the main camera takes from a virtual camera.
struct CameraState {
    Vec3 position;
    float orthographicSize = 0;
};

// A camera rig the game moves: the main camera follows the active one (highest priority, the
// first created among equals). Its position is its transform's; a CameraConfiner on its
// object keeps the view inside bounds. Scene fields: "orthographicSize", "priority".
class VirtualCamera : public Component {
public:
    int priority = 10;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Where the main camera goes for a screen of `aspect` (width over height).
    CameraState State(float aspect) const;
    static VirtualCamera* Active(const Engine& engine);

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 5;
    // Every created rig, in creation order, so that finding the active one walks no scene.
    static inline std::vector<VirtualCamera*> rigs_;
};

}  // namespace platform
