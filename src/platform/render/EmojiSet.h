#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The emoji art set fetched at set-up (`scripts/art`, outside the repository): flat SVG icons by
// name, such as "coin" or "woman-walking-medium".
class EmojiSet {
public:
    static constexpr std::string_view Name = "fluentui-emoji-1.3.0";
    // Where `scripts/art` puts it: the game's cache folder.
    static std::filesystem::path DefaultFolder();
    // None when the folder holds no "flat" icons.
    static std::optional<EmojiSet> Open(const std::filesystem::path& folder);

    // The icon's file; none for a name that is not a plain file name.
    std::optional<std::filesystem::path> File(std::string_view emoji) const;
    bool Has(std::string_view emoji) const;

private:
    explicit EmojiSet(std::filesystem::path icons) : icons_(std::move(icons)) {}
    std::filesystem::path icons_;
};

}  // namespace platform
