/*
 * Keeps the changeable look of one skeleton beside data it only reads and may share, so a skin,
 * flip or alpha set here does not reach others using that data.
 */
#include "platform/anim/Skeleton.h"

#include "platform/Log.h"

namespace platform {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { Reset(); }

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_ || !data_->HasSkin(name)) {
        Log::Warning("Skin not found: " + std::string(name) + " on skeleton " + (data_ ? data_->Name() : "(none)"));
        return false;
    }
    skin_ = std::string(name);
    return true;
}

void Skeleton::Reset() {
    skin_ = data_ ? data_->DefaultSkin() : std::string();
    scaleX_ = 1;
    alpha_ = 1;
}

}  // namespace platform
