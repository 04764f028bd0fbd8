#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Vexel {

// One speech bubble over a guest or an employee. It follows its speaker while the speaker
// exists, stays where it last was when the speaker goes, and closes itself after its time.
class DialogBox : public platform::Component {
public:
    platform::Handle<platform::Text> dialogText;
    float duration = 4;
    platform::Vec2 offset{};
    platform::Handle<platform::GameObject> follow;

    void InitDialog(platform::Transform& target, const std::string& content, float seconds);
    void close();

    void LoadFields(platform::FieldReader& fields) override;
    void OnUpdate() override;

private:
    void Follow();
};

}  // namespace Vexel
