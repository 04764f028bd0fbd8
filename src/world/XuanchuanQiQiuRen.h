#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class SkeletonAnimation;
}

namespace Vexel {

// The troupe of balloon clowns that walks the salon while a promotion runs.
class XuanchuanQiQiuRen : public platform::Component {
public:
    static XuanchuanQiQiuRen* Instance() { return instance_.Get(); }

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override { instance_ = this; }
    void OnStart() override { Hide(); }

    // Shows the clowns for `duration` seconds; a second call starts their entrance again and
    // counts from then.
    void Show(float duration);
    // Their exit, then hidden 0.5 s later.
    void Finish();
    void Hide();

private:
    static inline platform::Handle<XuanchuanQiQiuRen> instance_;
    std::vector<platform::Handle<platform::SkeletonAnimation>> qiQiuRen;
};

}  // namespace Vexel
