/*
 * Maps emoji names to SVG files in the set's "flat" folder; Open checks that folder before an
 * EmojiSet exists.
 */
#include "platform/render/EmojiSet.h"

#include <string>

#include "platform/Resources.h"
#include "platform/SaveFolder.h"

namespace platform {

std::filesystem::path EmojiSet::DefaultFolder() { return DefaultCacheFolder("BeautySalon") / Name; }

std::optional<EmojiSet> EmojiSet::Open(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "flat", error)) return std::nullopt;
    return EmojiSet(folder / "flat");
}

std::optional<std::filesystem::path> EmojiSet::File(std::string_view emoji) const {
    // Icons sit directly in one folder, so a name with a slash is refused.
    if (!Resources::IsSafePath(emoji) || emoji.find('/') != std::string_view::npos) return std::nullopt;
    return icons_ / (std::string(emoji) + ".svg");
}

bool EmojiSet::Has(std::string_view emoji) const {
    auto file = File(emoji);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

}  // namespace platform
