#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/ArtTable.h"
#include "platform/render/EmojiSet.h"

namespace desktop {

// Where the salon's art comes from when a sprite has no file of its own: our art table and the
// emoji set fetched at set-up. Without the set every entry stays a placeholder, which is said
// once, at start.
class ArtLibrary {
public:
    ArtLibrary() = default;
    // `emojiFolder` is the emoji set's folder; none draws placeholders only.
    ArtLibrary(platform::ArtTable table, const std::optional<std::filesystem::path>& emojiFolder);

    // None when the art is not at hand: the caller draws the placeholder.
    const platform::ArtPicture* Picture(std::string_view path) const;
    std::optional<platform::ArtPose> Pose(std::string_view skeleton, std::string_view skin,
                                          std::string_view animation) const;
    std::optional<std::filesystem::path> EmojiFile(const std::string& name) const;

    // Every other frame of a cost comparison is drawn without the art.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool Usable() const { return enabled_ && emoji_.has_value(); }

    platform::ArtTable table_;
    std::optional<platform::EmojiSet> emoji_;
    bool enabled_ = true;
};

}  // namespace desktop
