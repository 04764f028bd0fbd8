#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace platform {

// A packaged object template ("Prefabs/..."): a tree of objects as data, instantiated by the engine.
struct Prefab {
    std::string path;
    std::string file;  // the file it came from, for error messages
    nlohmann::json root;
};

// A picture by its resource path. Art the package does not ship is a declared placeholder
// (a size and a name); a PNG or SVG file at the path replaces it when present.
struct Sprite {
    std::string name;  // the asset's short name: the last path segment
    std::string path;
    Vec2 size{1, 1};   // world units
    std::optional<std::filesystem::path> imageFile;
};

struct AudioClip {
    std::string name;
    std::string path;
    double length = 0;  // seconds
    std::optional<std::filesystem::path> soundFile;
};

struct Material {
    std::string name;
};

// Packaged content loaded by path without extension from the data folder. A missing resource
// yields none. Paths are confined to the data folder: no "..", no absolute path. Files the build
// makes from the content (the rendered sounds) live in a second folder, searched after the first.
class Resources {
public:
    explicit Resources(std::filesystem::path dataRoot, std::filesystem::path builtRoot = {});

    const std::filesystem::path& Root() const { return root_; }

    std::optional<std::string> LoadText(std::string_view path) const;
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view path) const;
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) const;
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path) const;
    std::shared_ptr<const Material> LoadMaterial(std::string_view path) const;

    // Data parsed once from the resource at `path` and shared from then on (skeletons). `parse`
    // gives none for a missing resource, which is asked again next time.
    template <class T>
    std::shared_ptr<const T> Parsed(std::string_view path, const std::function<std::shared_ptr<const T>()>& parse) const {
        if (auto cached = parsed_.find(path); cached != parsed_.end()) return std::static_pointer_cast<const T>(cached->second);
        std::shared_ptr<const T> value = parse();
        if (value) parsed_.emplace(std::string(path), value);
        return value;
    }

    // The file for a resource path with one of the extensions, when the path is safe and it exists.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) const;
    static bool IsSafePath(std::string_view path);

private:
    void LoadManifests();

    std::filesystem::path root_;
    std::filesystem::path builtRoot_;
    // Declared art and sound: path -> entry, from "Textures/sprites.json" and "Sounds/clips.json".
    std::map<std::string, Vec2, std::less<>> declaredSprites_;
    std::map<std::string, double, std::less<>> declaredClips_;
    mutable std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
    mutable std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    mutable std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    mutable std::map<std::string, std::shared_ptr<const void>, std::less<>> parsed_;
};

}  // namespace platform
