#pragma once
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace platform {

class Resources;

// One emoji of a picture, placed in the picture's box.
struct ArtLayer {
    // Alternatives: a character draws the one its look number picks, and "{tone}" in a name
    // becomes the skin tone that number picks (the same whichever list it is in), so one guest
    // keeps one look.
    std::vector<std::string> emoji;
    Color tint = Color::White();
    // Tinted in the asset's own colour (from its path), for families of one picture in many colours.
    bool tintByName = false;
    bool flip = false;
    // Drawn by brightness alone (silver from a gold coin).
    bool grey = false;
    Vec2 scale{1, 1};   // of the box
    Vec2 offset{0, 0};  // of the centre, in box sizes, x right and y up
    // The part of the emoji drawn: x, y, width, height in fractions of it from the top-left.
    float crop[4] = {0, 0, 1, 1};

    std::string EmojiFor(unsigned look) const;
    Color TintFor(std::string_view path) const;
};

struct ArtPicture {
    std::vector<ArtLayer> layers;
};

// How a character's picture moves in one animation.
enum class ArtMotion { Still, Idle, Walk, Sit, Work };

struct ArtPose {
    const ArtPicture* picture = nullptr;
    ArtMotion motion = ArtMotion::Still;
};

class ArtTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Our table of what to draw for art the package has no file for ("Textures/art.json"):
//   "pictures":  { "<sprite path>" or "<folder>/*": picture }
//   "skeletons": { "<skeleton>": { "skins": { "<skin>" or "default": picture },
//                                  "animations": { "<animation>": { "motion": m, picture fields } } } }
// A picture is one layer's fields ("emoji": name or [names], "tint": "#rrggbb[aa]" or "name",
// "flip", "grey", "scale": s or [x, y], "offset": [x, y], "crop": [x, y, w, h]) or "layers": [layer, ...],
// drawn in order. Motions: "still", "idle", "walk", "sit", "work".
class ArtTable {
public:
    static constexpr std::string_view Path = "Textures/art";

    // Throws ArtTableError naming the entry at fault.
    static ArtTable Parse(const nlohmann::json& json);
    // An unreadable table is logged and gives an empty one: the game then draws placeholders.
    static ArtTable Load(const Resources& resources);

    // The entry of the path, else of the deepest "<folder>/*" holding it.
    const ArtPicture* Picture(std::string_view path) const;
    // The skin's picture (or the skeleton's "default" skin), or the animation's own, and the
    // animation's motion; none without an entry for the skeleton.
    std::optional<ArtPose> Pose(std::string_view skeleton, std::string_view skin, std::string_view animation) const;

    // Every emoji name an entry may draw, each tone spelt out.
    std::set<std::string> EmojiNames() const;
    bool Empty() const { return pictures_.empty() && skeletons_.empty(); }

    // The tones "{tone}" stands for, in the order look numbers take them.
    static const std::vector<std::string>& Tones();

private:
    struct Animation {
        ArtMotion motion = ArtMotion::Still;
        std::optional<ArtPicture> picture;
    };
    struct Skeleton {
        std::map<std::string, ArtPicture, std::less<>> skins;
        std::map<std::string, Animation, std::less<>> animations;
    };

    std::map<std::string, ArtPicture, std::less<>> pictures_;
    std::map<std::string, Skeleton, std::less<>> skeletons_;
};

}  // namespace platform
