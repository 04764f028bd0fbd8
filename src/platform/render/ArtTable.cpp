/*
 * Checks a JSON table of emoji pictures and answers lookups in it. Load reads the text and hands
 * it to Parse, which walks both sections through ParsePicture, ParseLayer and ParseMotion; a bad
 * value throws, so a table is built whole or not at all. Picture and Pose then return pointers
 * into the table's own maps, so the table must outlive them. EmojiFor and TintFor settle the final
 * name and colour of a layer.
 */
#include "platform/render/ArtTable.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/PlaceholderArt.h"
#include "platform/Resources.h"

namespace platform {
namespace {

using Json = nlohmann::json;
constexpr std::string_view ToneMark = "{tone}";
// Named tints keep the emoji's own shading readable: the asset colour is mixed with white.
constexpr float NameTintWhite = 0.35f;

// Replaces the one mark at the given position: "wave-{tone}" with mark 5 and tone "dark" gives
// "wave-dark". A second mark in the name would stay as it is.
std::string WithTone(const std::string& name, size_t mark, const std::string& tone) {
    return name.substr(0, mark) + tone + name.substr(mark + ToneMark.size());
}

// Does not return, so the parsers below can go on after a failed check as if the value were good.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw ArtTableError("art table entry \"" + where + "\": " + problem);
}

float Number(const Json& value, const std::string& where, const char* field) {
    if (!value.is_number()) Fail(where, std::string(field) + " needs numbers");
    return value.get<float>();
}

std::vector<float> Numbers(const Json& value, size_t count, const std::string& where, const char* field) {
    if (!value.is_array() || value.size() != count) {
        Fail(where, std::string(field) + " needs " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (const Json& item : value) numbers.push_back(Number(item, where, field));
    return numbers;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length check leaves whole pairs after the first character, so text[i + 1] is in range. Pairs
// at 1, 3, 5 and 7 fill channels 0 to 3: "#ff8000" gives 1, 0.502 and 0, and alpha keeps its 1
// when there is no fourth pair.
Color HexColor(const std::string& text, const std::string& where) {
    if (text.size() != 7 && text.size() != 9) Fail(where, "tint needs #rrggbb, #rrggbbaa or \"name\"");
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (text[0] != '#' || high < 0 || low < 0) Fail(where, "tint needs #rrggbb, #rrggbbaa or \"name\"");
        channels[i / 2] = float(high * 16 + low) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Expects an object, which ParsePicture has checked. "motion" is let through here because an
// animation passes its whole entry; Parse and ParsePicture refuse it wherever it does not belong.
ArtLayer ParseLayer(const Json& json, const std::string& where) {
    static const std::set<std::string, std::less<>> fields{"emoji", "tint", "flip", "grey", "scale", "offset", "crop",
                                                                  "motion"};
    for (const auto& [key, value] : json.items()) {
        if (!fields.contains(key)) Fail(where, "unknown field \"" + key + "\"");
    }
    ArtLayer layer;
    // value() returns a copy, kept alive by the reference. A missing field becomes null, matches
    // neither type below and ends in the empty-list failure.
    const Json& emoji = json.value("emoji", Json());
    if (emoji.is_string()) layer.emoji.push_back(emoji.get<std::string>());
    if (emoji.is_array()) {
        for (const Json& name : emoji) {
            if (!name.is_string()) Fail(where, "emoji needs names");
            layer.emoji.push_back(name.get<std::string>());
        }
    }
    if (layer.emoji.empty() || std::ranges::any_of(layer.emoji, [](const std::string& name) { return name.empty(); })) {
        Fail(where, "emoji needs a name or a list of names");
    }
    // Each optional field is looked up only after contains(), because operator[] on a const object
    // must not be given a missing key.
    if (json.contains("tint")) {
        if (!json["tint"].is_string()) Fail(where, "tint needs #rrggbb, #rrggbbaa or \"name\"");
        const std::string tint = json["tint"].get<std::string>();
        // The tint stays white here; TintFor takes just its alpha.
        if (tint == "name") layer.tintByName = true;
        else layer.tint = HexColor(tint, where);
    }
    for (auto [field, flag] : {std::pair{"flip", &layer.flip}, std::pair{"grey", &layer.grey}}) {
        if (!json.contains(field)) continue;
        if (!json[field].is_boolean()) Fail(where, std::string(field) + " needs true or false");
        *flag = json[field].get<bool>();
    }
    if (json.contains("scale")) {
        const Json& scale = json["scale"];
        if (scale.is_number()) {
            layer.scale = {Number(scale, where, "scale"), Number(scale, where, "scale")};
        } else {
            auto xy = Numbers(scale, 2, where, "scale");
            layer.scale = {xy[0], xy[1]};
        }
    }
    if (json.contains("offset")) {
        auto xy = Numbers(json["offset"], 2, where, "offset");
        layer.offset = {xy[0], xy[1]};
    }
    if (json.contains("crop")) {
        auto crop = Numbers(json["crop"], 4, where, "crop");
        if (crop[2] <= 0 || crop[3] <= 0) Fail(where, "crop needs a width and height above 0");
        std::copy(crop.begin(), crop.end(), layer.crop);
    }
    return layer;
}

// Without "layers" the object itself is the single layer, so its fields are read directly.
ArtPicture ParsePicture(const Json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "needs an object");
    ArtPicture picture;
    if (!json.contains("layers")) {
        picture.layers.push_back(ParseLayer(json, where));
        return picture;
    }
    // Counts fields instead of naming them: "layers" with "motion" has size 2 and passes, while
    // "layers" with "tint" has size 2 where 1 is expected and fails.
    if (json.size() != 1 + size_t(json.contains("motion"))) Fail(where, "layers leave no room for other fields");
    if (!json["layers"].is_array() || json["layers"].empty()) Fail(where, "layers needs a list of layers");
    for (const Json& layer : json["layers"]) {
        if (!layer.is_object() || layer.contains("motion")) Fail(where, "layers needs a list of layers");
        picture.layers.push_back(ParseLayer(layer, where));
    }
    return picture;
}

ArtMotion ParseMotion(const Json& json, const std::string& where) {
    static const std::map<std::string, ArtMotion, std::less<>> motions{{"still", ArtMotion::Still},
        {"idle", ArtMotion::Idle}, {"walk", ArtMotion::Walk}, {"sit", ArtMotion::Sit}, {"work", ArtMotion::Work}};
    // No motion means still. A value that is not a string takes the same failure path as an
    // unknown word.
    const Json& motion = json.value("motion", Json("still"));
    auto found = motion.is_string() ? motions.find(motion.get<std::string>()) : motions.end();
    if (found == motions.end()) Fail(where, "motion needs still, idle, walk, sit or work");
    return found->second;
}

// A missing section reads as an empty one. The result refers either to the static object or into
// the given JSON, so that JSON must outlive its use.
const Json& Section(const Json& json, const char* name) {
    static const Json none = Json::object();
    if (!json.contains(name)) return none;
    if (!json[name].is_object()) throw ArtTableError(std::string("art table: \"") + name + "\" needs an object");
    return json[name];
}

}  // namespace

const std::vector<std::string>& ArtTable::Tones() {
    static const std::vector<std::string> tones{"light", "medium-light", "medium", "medium-dark", "dark"};
    return tones;
}

// The list must not be empty, which ParseLayer ensures. With five tones and two names, look 7
// picks name 7 / 5 = 1, the second, and tone 7 % 5 = 2, "medium". The tone does not depend on the
// list's length.
std::string ArtLayer::EmojiFor(unsigned look) const {
    const auto& tones = ArtTable::Tones();
    const std::string& name = emoji[(look / tones.size()) % emoji.size()];
    const auto mark = name.find(ToneMark);
    if (mark == std::string::npos) return name;
    return WithTone(name, mark, tones[look % tones.size()]);
}

Color ArtLayer::TintFor(std::string_view path) const {
    if (!tintByName) return tint;
    const Color own = PlaceholderColor(path);
    return {Lerp(own.r, 1, NameTintWhite), Lerp(own.g, 1, NameTintWhite), Lerp(own.b, 1, NameTintWhite), tint.a};
}

ArtTable ArtTable::Parse(const Json& json) {
    if (!json.is_object()) throw ArtTableError("art table: needs an object of \"pictures\" and \"skeletons\"");
    for (const auto& [key, value] : json.items()) {
        if (key != "pictures" && key != "skeletons") throw ArtTableError("art table: unknown section \"" + key + "\"");
    }
    ArtTable table;
    for (const auto& [path, picture] : Section(json, "pictures").items()) {
        // Tested here because ParsePicture itself accepts a motion and would silently drop it.
        if (picture.is_object() && picture.contains("motion")) Fail(path, "motion belongs to skeleton animations");
        table.pictures_.emplace(path, ParsePicture(picture, path));
    }
    for (const auto& [name, entry] : Section(json, "skeletons").items()) {
        if (!entry.is_object()) Fail(name, "needs \"skins\" and \"animations\"");
        Skeleton skeleton;
        for (const auto& [key, value] : entry.items()) {
            if (key != "skins" && key != "animations") Fail(name, "unknown field \"" + key + "\"");
        }
        for (const auto& [skin, picture] : Section(entry, "skins").items()) {
            if (picture.is_object() && picture.contains("motion")) Fail(name + "/" + skin, "motion belongs to animations");
            skeleton.skins.emplace(skin, ParsePicture(picture, name + "/" + skin));
        }
        // Pose falls back to this skin and dereferences the result unchecked, so a skeleton
        // without it must not enter the table.
        if (!skeleton.skins.contains("default")) Fail(name, "needs a \"default\" skin");
        for (const auto& [animation, value] : Section(entry, "animations").items()) {
            const std::string where = name + "/" + animation;
            if (!value.is_object()) Fail(where, "needs an object");
            Animation parsed{ParseMotion(value, where), std::nullopt};
            // An entry that is empty or holds only a motion gets no picture of its own, and Pose
            // then keeps the skin's. One more field makes the size exceed the count, and the entry
            // is parsed as a picture.
            if (value.size() > size_t(value.contains("motion"))) parsed.picture = ParsePicture(value, where);
            skeleton.animations.emplace(animation, std::move(parsed));
        }
        table.skeletons_.emplace(name, std::move(skeleton));
    }
    return table;
}

// A table that is absent gives an empty one without a log line. Both JSON syntax errors and
// ArtTableError derive from std::exception, so the one handler covers them.
ArtTable ArtTable::Load(const Resources& resources) {
    auto text = resources.LoadText(Path);
    if (!text) return {};
    try {
        return Parse(Json::parse(*text));
    } catch (const std::exception& error) {
        Log::Error(std::string("Textures/art.json cannot be read, drawing placeholders: ") + error.what());
        return {};
    }
}

const ArtPicture* ArtTable::Picture(std::string_view path) const {
    if (auto exact = pictures_.find(path); exact != pictures_.end()) return &exact->second;
    for (auto slash = path.rfind('/'); slash != std::string_view::npos; slash = path.rfind('/', slash - 1)) {
        if (auto folder = pictures_.find(std::string(path.substr(0, slash + 1)) + "*"); folder != pictures_.end()) {
            return &folder->second;
        }
        // At slash 0 the next search would start at 0 - 1, which wraps to the largest position and
        // finds the same slashes again without end.
        if (slash == 0) break;
    }
    return nullptr;
}

// An unknown skin or animation still gives a pose, with the default skin or a still motion; only
// an unknown skeleton gives none. An animation's own picture replaces the skin's whichever skin
// was asked for.
std::optional<ArtPose> ArtTable::Pose(std::string_view skeleton, std::string_view skin,
                                      std::string_view animation) const {
    auto entry = skeletons_.find(skeleton);
    if (entry == skeletons_.end()) return std::nullopt;
    auto worn = entry->second.skins.find(skin);
    if (worn == entry->second.skins.end()) worn = entry->second.skins.find("default");
    ArtPose pose{&worn->second, ArtMotion::Still};
    if (auto playing = entry->second.animations.find(animation); playing != entry->second.animations.end()) {
        pose.motion = playing->second.motion;
        if (playing->second.picture) pose.picture = &*playing->second.picture;
    }
    return pose;
}

// Covers skins and animation pictures as well as plain pictures. A name with the mark adds one
// name per tone, and the set drops repeats.
std::set<std::string> ArtTable::EmojiNames() const {
    std::set<std::string> names;
    auto add = [&names](const ArtPicture& picture) {
        for (const ArtLayer& layer : picture.layers) {
            for (const std::string& name : layer.emoji) {
                auto mark = name.find(ToneMark);
                if (mark == std::string::npos) {
                    names.insert(name);
                    continue;
                }
                for (const std::string& tone : Tones()) names.insert(WithTone(name, mark, tone));
            }
        }
    };
    for (const auto& [path, picture] : pictures_) add(picture);
    for (const auto& [name, skeleton] : skeletons_) {
        for (const auto& [skin, picture] : skeleton.skins) add(picture);
        for (const auto& [animation, entry] : skeleton.animations) {
            if (entry.picture) add(*entry.picture);
        }
    }
    return names;
}

}  // namespace platform
