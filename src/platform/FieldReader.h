#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

// A scene or template file that cannot be built. The message names the file and the object.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one component (or transform) from scene data. Every field must be read by
// the component it belongs to; the loader reports the ones nobody read, so typos do not pass.
class FieldReader {
public:
    using Resolver = std::function<GameObject*(std::string_view path)>;

    FieldReader(const nlohmann::json& fields, const Resources& resources, Resolver resolve, std::string where);

    bool Has(std::string_view key) const;

    // Plain values: bool, integers, floats, text, Vec2, Vec3, Color (numbers or "#RRGGBB[AA]"),
    // and lists of them. Returns false (leaving `out` as is) when the field is absent.
    template <class T>
    bool Read(std::string_view key, T& out) {
        const nlohmann::json* value = Take(key);
        if (!value) return false;
        Convert(key, *value, out);
        return true;
    }

    bool ReadObject(std::string_view key, Handle<GameObject>& out);
    template <class T>
    bool ReadComponent(std::string_view key, Handle<T>& out) {
        Handle<GameObject> object;
        if (!ReadObject(key, object)) return false;
        out = object ? Handle<T>(object->GetComponent<T>()) : Handle<T>();
        if (object && !out) Fail(key, "object '" + object->Path() + "' has no component of the expected type");
        return true;
    }
    template <class T>
    bool ReadComponents(std::string_view key, std::vector<Handle<T>>& out) {
        const nlohmann::json* value = Take(key);
        if (!value) return false;
        if (!value->is_array()) Fail(key, "expected a list of object paths");
        out.clear();
        for (auto& item : *value) {
            GameObject* object = ResolveObject(key, item);
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (object && !component) Fail(key, "object '" + object->Path() + "' has no component of the expected type");
            out.emplace_back(component);
        }
        return true;
    }
    bool ReadSprite(std::string_view key, std::shared_ptr<const Sprite>& out);
    bool ReadSprites(std::string_view key, std::vector<std::shared_ptr<const Sprite>>& out);
    bool ReadClip(std::string_view key, std::shared_ptr<const AudioClip>& out);
    bool ReadClips(std::string_view key, std::vector<std::shared_ptr<const AudioClip>>& out);
    bool ReadPrefab(std::string_view key, std::shared_ptr<const Prefab>& out);
    bool ReadMaterial(std::string_view key, std::shared_ptr<const Material>& out);
    // The raw JSON of a field (marked as read), or none.
    const nlohmann::json* Raw(std::string_view key) { return Take(key); }

    // Resolves an object path found inside a field's own structure (none for null).
    GameObject* ResolveReference(std::string_view key, const nlohmann::json& value) { return ResolveObject(key, value); }

    std::vector<std::string> UnreadFields() const;
    const std::string& Where() const { return where_; }
    const Resources& resources() const { return resources_; }
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    const nlohmann::json* Take(std::string_view key);
    GameObject* ResolveObject(std::string_view key, const nlohmann::json& value);

    void Convert(std::string_view key, const nlohmann::json& v, bool& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, int& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, int64_t& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, float& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, double& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, std::string& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, Vec2& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, Vec3& out) const;
    void Convert(std::string_view key, const nlohmann::json& v, Color& out) const;
    template <class T>
    void Convert(std::string_view key, const nlohmann::json& v, std::vector<T>& out) const {
        if (!v.is_array()) Fail(key, "expected a list");
        out.clear();
        for (auto& item : v) {
            T element{};
            Convert(key, item, element);
            out.push_back(std::move(element));
        }
    }

    const nlohmann::json& fields_;
    const Resources& resources_;
    Resolver resolve_;
    std::string where_;
    // The fields read so far: a component reads a handful, so a list beats a set of copied keys.
    std::vector<const nlohmann::json*> read_;
};

}  // namespace platform
