/*
 * Finds packaged files by path and turns them into shared, read-only resources. The constructor
 * reads two manifests first, because LoadSprite and LoadClip fall back on declared entries when no
 * file exists. File lookups go through FindFile, which checks the path text and then the real
 * location on disk. Prefabs, sprites and clips stay cached once loaded, while a miss is not stored
 * and is searched for again on the next call.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/JsonParse.h"

namespace platform {
namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "Textures/Food/cake" gives "cake"; a path without a slash is returned whole.
std::string ShortName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Compares whole path components, so "/data2/a" does not count as inside "/data" although the text
// begins the same. Both paths must already be canonical, since ".." is not resolved here.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto [stop, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return stop == folder.end();
}
}  // namespace

Resources::Resources(std::filesystem::path dataRoot, std::filesystem::path builtRoot)
    : root_(std::move(dataRoot)), builtRoot_(std::move(builtRoot)) {
    LoadManifests();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// The folder order outranks the extension order: a file in root_ with the last extension wins over
// one in builtRoot_ with the first.
std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    for (const std::filesystem::path* root : {&root_, &builtRoot_}) {
        // An empty root means that no second folder was given; joining it would search the working
        // directory instead.
        if (root->empty()) continue;
        for (auto extension : extensions) {
            std::filesystem::path file = *root / (std::string(path) + std::string(extension));
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error)) continue;
            // A link inside the folder may point anywhere: only what it leads to counts.
            const std::filesystem::path real = std::filesystem::canonical(file, error);
            // Links in the root itself are resolved too, otherwise a data folder reached through a
            // link would seem to contain none of its files. A file that leads outside ends the
            // whole search; neither other extensions nor the second folder are tried.
            if (error || !Inside(real, std::filesystem::weakly_canonical(std::filesystem::absolute(*root)))) {
                Log::Warning("resource " + std::string(path) + " leads outside its folder; it is not read");
                return std::nullopt;
            }
            return file;
        }
    }
    return std::nullopt;
}

// A missing manifest is normal and leaves its map empty. An error part of the way through is
// logged, and the entries added before it stay.
void Resources::LoadManifests() {
    auto readManifest = [this](std::string_view path, auto&& add) {
        auto file = FindFile(path, {".json"});
        if (!file) return;
        auto text = ReadFile(*file);
        try {
            auto json = ParseJson(*text);
            for (auto& [key, value] : json.items()) add(key, value);
        } catch (const std::exception& error) {
            Log::Error("resource manifest " + file->string() + " cannot be read: " + error.what());
        }
    };
    readManifest("Textures/sprites", [this](const std::string& key, const nlohmann::json& value) {
        Vec2 size{1, 1};
        // Any value other than a two-element array still declares the sprite, at size 1 by 1.
        if (value.is_array() && value.size() == 2) size = {value[0].get<float>(), value[1].get<float>()};
        declaredSprites_[key] = size;
    });
    readManifest("Sounds/clips", [this](const std::string& key, const nlohmann::json& value) {
        declaredClips_[key] = value.is_number() ? value.get<double>() : 0.0;
    });
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    // The empty extension comes last, so a path that already carries its own, such as "notes.csv",
    // is found as written.
    auto file = FindFile(path, {".json", ".txt", ""});
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) const {
    if (auto cached = prefabs_.find(path); cached != prefabs_.end()) return cached->second;
    auto file = FindFile(path, {".json"});
    if (!file) return nullptr;
    auto prefab = std::make_shared<Prefab>();
    prefab->path = std::string(path);
    prefab->file = file->string();
    try {
        prefab->root = ParseJson(*ReadFile(*file));
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("template " + prefab->file + " is not valid JSON: " + error.what());
        // Nothing is cached on this way out, so a corrected file is picked up by the next call.
        return nullptr;
    }
    // The cached pointer also keeps root alive for SceneLoader, which holds pointers into this
    // JSON while it builds.
    prefabs_.emplace(std::string(path), prefab);
    return prefab;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) const {
    if (auto cached = sprites_.find(path); cached != sprites_.end()) return cached->second;
    auto image = FindFile(path, {".png", ".svg"});
    auto declared = declaredSprites_.find(path);
    // Either a file or a manifest entry is enough. With only an entry, imageFile stays empty and
    // the sprite is a placeholder.
    if (!image && declared == declaredSprites_.end()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = ShortName(path);
    sprite->path = std::string(path);
    if (declared != declaredSprites_.end()) sprite->size = declared->second;
    sprite->imageFile = image;
    sprites_.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) const {
    if (auto cached = clips_.find(path); cached != clips_.end()) return cached->second;
    auto sound = FindFile(path, {".ogg", ".wav", ".mp3"});
    auto declared = declaredClips_.find(path);
    if (!sound && declared == declaredClips_.end()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = ShortName(path);
    clip->path = std::string(path);
    // A clip that has a file but no manifest entry keeps length 0, as the sound file is not opened
    // here.
    if (declared != declaredClips_.end()) clip->length = declared->second;
    clip->soundFile = sound;
    clips_.emplace(std::string(path), clip);
    return clip;
}

// No file is looked up and nothing is cached: each call with an acceptable path makes a new object
// that holds only the short name.
std::shared_ptr<const Material> Resources::LoadMaterial(std::string_view path) const {
    if (!IsSafePath(path)) return nullptr;
    return std::make_shared<Material>(Material{ShortName(path)});
}

}  // namespace platform
