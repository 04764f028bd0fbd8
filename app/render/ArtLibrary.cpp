/*
 * Answers lookups in the art table only while the emoji set is open and art is enabled; otherwise
 * callers get nothing and fall back to placeholders. The set is opened once, in the constructor.
 */
#include "render/ArtLibrary.h"

#include "platform/Log.h"

namespace desktop {

ArtLibrary::ArtLibrary(platform::ArtTable table, const std::optional<std::filesystem::path>& emojiFolder)
    : table_(std::move(table)) {
    if (!emojiFolder) return;
    emoji_ = platform::EmojiSet::Open(*emojiFolder);
    if (!emoji_) {
        platform::Log::Warning("the emoji art set is not in " + emojiFolder->string() +
                               " (scripts/art fetches it): drawing placeholders");
    }
}

const platform::ArtPicture* ArtLibrary::Picture(std::string_view path) const {
    return Usable() ? table_.Picture(path) : nullptr;
}

std::optional<platform::ArtPose> ArtLibrary::Pose(std::string_view skeleton, std::string_view skin,
                                                  std::string_view animation) const {
    if (!Usable()) return std::nullopt;
    return table_.Pose(skeleton, skin, animation);
}

// Depends on the set alone: SetEnabled withholds pictures and poses, not these files.
std::optional<std::filesystem::path> ArtLibrary::EmojiFile(const std::string& name) const {
    return emoji_ ? emoji_->File(name) : std::nullopt;
}

}  // namespace desktop
