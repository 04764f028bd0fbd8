#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"

namespace platform {

// The drawn side of a skeleton: which skin it wears, its own horizontal scale (a facing
// flip that leaves the transform alone) and its alpha.
class Skeleton {
public:
    // Without data the skeleton wears no skin and accepts none.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* Data() const { return data_.get(); }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    // An unknown skin is logged and the current one kept.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }

    float ScaleX() const { return scaleX_; }
    void SetScaleX(float scaleX) { scaleX_ = scaleX; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // Back to the default skin, unflipped and opaque.
    void Reset();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    float scaleX_ = 1;
    float alpha_ = 1;
};

}  // namespace platform
