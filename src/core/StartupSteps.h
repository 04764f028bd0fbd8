#pragma once

namespace platform {
class GameObject;
class PreferenceStore;
}  // namespace platform

namespace Vexel {

class SaveCopy;

// What the start-up object builds of the subsystems above core, at the fixed points of its
// order. The game supplies them; without them the start-up builds core alone.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;
    // Components of the subsystems that live on the start-up object, attached before any
    // manager is built.
    virtual void AttachComponents(platform::GameObject& startObject) {}
    // The managers that follow the task manager, in their binding order. They live until the
    // steps are destroyed with the start-up object.
    virtual void BuildManagers(platform::PreferenceStore& store, SaveCopy& keptSave) {}
    // Once per frame, from the first frame on (the window manager's back key).
    virtual void Update() {}
};

}  // namespace Vexel
