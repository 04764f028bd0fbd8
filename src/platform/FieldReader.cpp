/*
 * Reads typed fields out of one JSON object of scene data and turns them into plain values, object
 * handles and loaded assets. A read by key starts in Take, which finds the field and notes that it
 * was asked for; a Convert overload, the resolver or a resource loader then produces the result.
 * An absent field leaves the output as it was, while a present one of the wrong shape ends in
 * Fail, which throws SceneDataError. UnreadFields compares the notes with the object, so it tells
 * something useful only after the owner has read all it wants.
 */
#include "platform/FieldReader.h"

#include "platform/ColorText.h"

#include <algorithm>
#include <limits>

namespace platform {

// The JSON and the resources are kept by reference, so both must outlive the reader; the resolver
// and the location text are its own.
FieldReader::FieldReader(const nlohmann::json& fields, const Resources& resources, Resolver resolve, std::string where)
    : fields_(fields), resources_(resources), resolve_(std::move(resolve)), where_(std::move(where)) {}

// Testing a field does not mark it as read, so one that is only tested still turns up in
// UnreadFields.
bool FieldReader::Has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }

const nlohmann::json* FieldReader::Take(std::string_view key) {
    if (!fields_.is_object()) return nullptr;
    auto found = fields_.find(key);
    if (found == fields_.end()) return nullptr;
    // The address of the value inside the JSON is the mark, so that JSON must not change while the
    // reader is in use. Reading a field twice merely adds the address again.
    read_.push_back(&found.value());
    return &found.value();
}

void FieldReader::Fail(std::string_view key, std::string_view problem) const {
    throw SceneDataError(where_ + ": field '" + std::string(key) + "': " + std::string(problem));
}

std::vector<std::string> FieldReader::UnreadFields() const {
    std::vector<std::string> unread;
    if (!fields_.is_object()) return unread;
    for (auto field = fields_.begin(); field != fields_.end(); ++field) {
        // Addresses are compared, not contents, which keeps fields with equal values apart: with
        // "a": 1 and "b": 1 and only a read, b is still reported. The "type" key is exempt.
        if (field.key() != "type" && std::ranges::find(read_, &field.value()) == read_.end()) {
            unread.push_back(field.key());
        }
    }
    return unread;
}

// Returns null only for a JSON null, which means no object on purpose; a path that leads nowhere
// throws instead.
GameObject* FieldReader::ResolveObject(std::string_view key, const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) Fail(key, "expected an object path");
    const auto& path = value.get_ref<const std::string&>();
    GameObject* object = resolve_(path);
    if (!object) Fail(key, "no object at path '" + path + "'");
    return object;
}

bool FieldReader::ReadObject(std::string_view key, Handle<GameObject>& out) {
    const nlohmann::json* value = Take(key);
    if (!value) return false;
    // An explicit null empties the handle and still returns true, unlike an absent field, which
    // keeps the old handle.
    out = Handle<GameObject>(ResolveObject(key, *value));
    return true;
}

namespace {
// Takes the value already looked up, since Take is private to the reader. A null pointer means the
// field is absent; a JSON null means it is there and clears the asset.
template <class T, class Load>
bool ReadAsset(FieldReader& reader, const nlohmann::json* value, std::string_view key, std::shared_ptr<const T>& out,
               Load load) {
    if (!value) return false;
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!value->is_string()) reader.Fail(key, "expected a resource path");
    out = load(value->get_ref<const std::string&>());
    // By now `out` has been overwritten, so a caller that catches the error finds it empty, not
    // holding its earlier asset.
    if (!out) reader.Fail(key, "no resource at '" + value->get<std::string>() + "'");
    return true;
}

template <class T, class Load>
bool ReadAssets(FieldReader& reader, const nlohmann::json* value, std::string_view key,
                std::vector<std::shared_ptr<const T>>& out, Load load) {
    if (!value) return false;
    if (!value->is_array()) reader.Fail(key, "expected a list of resource paths");
    out.clear();
    for (auto& item : *value) {
        std::shared_ptr<const T> asset;
        // Null items are kept as empty entries so that positions match the data: ["a", null, "b"]
        // gives three entries, the middle one empty.
        ReadAsset(reader, &item, key, asset, load);
        out.push_back(std::move(asset));
    }
    return true;
}
}  // namespace

bool FieldReader::ReadSprite(std::string_view key, std::shared_ptr<const Sprite>& out) {
    return ReadAsset(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadSprite(p); });
}
bool FieldReader::ReadSprites(std::string_view key, std::vector<std::shared_ptr<const Sprite>>& out) {
    return ReadAssets(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadSprite(p); });
}
bool FieldReader::ReadClip(std::string_view key, std::shared_ptr<const AudioClip>& out) {
    return ReadAsset(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadClip(p); });
}
bool FieldReader::ReadClips(std::string_view key, std::vector<std::shared_ptr<const AudioClip>>& out) {
    return ReadAssets(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadClip(p); });
}
bool FieldReader::ReadPrefab(std::string_view key, std::shared_ptr<const Prefab>& out) {
    return ReadAsset(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadPrefab(p); });
}
bool FieldReader::ReadMaterial(std::string_view key, std::shared_ptr<const Material>& out) {
    return ReadAsset(*this, Take(key), key, out, [this](const std::string& p) { return resources_.LoadMaterial(p); });
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, bool& out) const {
    if (!v.is_boolean()) Fail(key, "expected true or false");
    out = v.get<bool>();
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, int& out) const {
    if (!v.is_number_integer()) Fail(key, "expected a whole number");
    // Read at 64 bits first so that the range can be checked before narrowing: 3000000000 fits
    // here but exceeds the largest 32-bit int, so it is refused instead of wrapping.
    auto value = v.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail(key, "number out of range");
    }
    out = int(value);
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, int64_t& out) const {
    if (!v.is_number_integer()) Fail(key, "expected a whole number");
    out = v.get<int64_t>();
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, float& out) const {
    // Whole numbers are accepted too, so 2 and 2.0 read the same here, while the integer overloads
    // refuse 2.0.
    if (!v.is_number()) Fail(key, "expected a number");
    out = v.get<float>();
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, double& out) const {
    if (!v.is_number()) Fail(key, "expected a number");
    out = v.get<double>();
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, std::string& out) const {
    if (!v.is_string()) Fail(key, "expected a text");
    out = v.get<std::string>();
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, Vec2& out) const {
    // The size test comes before the element tests, so no element beyond the end is touched.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(key, "expected [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, Vec3& out) const {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(key, "expected [x, y] or [x, y, z]");
    for (auto& c : v) {
        if (!c.is_number()) Fail(key, "expected numbers");
    }
    // A missing z becomes 0: [4, 5] gives (4, 5, 0).
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

void FieldReader::Convert(std::string_view key, const nlohmann::json& v, Color& out) const {
    if (v.is_string()) {
        auto color = ParseHexColor(v.get_ref<const std::string&>());
        if (!color) Fail(key, "expected #RRGGBB or #RRGGBBAA");
        out = *color;
        return;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) Fail(key, "expected [r, g, b, a] or \"#RRGGBB\"");
    for (auto& c : v) {
        if (!c.is_number()) Fail(key, "expected numbers");
    }
    // Without a fourth number the colour is opaque: [1, 0.5, 0] gets alpha 1. The numbers are
    // taken as they stand, with no clamping.
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

}  // namespace platform
