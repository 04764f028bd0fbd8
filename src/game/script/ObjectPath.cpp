/*
 * Splits a path pattern into names once, then walks the engine's objects depth first and tests the
 * chain of names from the root down to each object against it. Collect keeps that chain,
 * MatchesNames tries each place in it where the pattern could begin, and MatchFrom compares name
 * by name.
 */
#include "game/script/ObjectPath.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace Vexel {
namespace {
constexpr std::string_view AnyNames = "**";
}

ObjectPath::ObjectPath(std::string_view text) : text_(text) {
    if (text.empty()) throw std::invalid_argument("an empty object path");
    size_t start = 0;
    // A trailing slash leaves start at the end of the text, where substr gives an empty name, so
    // "a/" is refused just as "a//b" is.
    while (true) {
        const size_t slash = text.find('/', start);
        std::string_view name = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
        if (name.empty()) throw std::invalid_argument("an empty name in the object path \"" + text_ + "\"");
        names_.emplace_back(name);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

// The pattern matches the end of the names: as if it began with "**".
bool ObjectPath::MatchesNames(const std::vector<std::string_view>& names) const {
    for (size_t start = 0; start <= names.size(); ++start) {
        if (MatchFrom(0, names, start)) return true;
    }
    return false;
}

bool ObjectPath::MatchFrom(size_t pattern, const std::vector<std::string_view>& names, size_t name) const {
    if (pattern == names_.size()) return name == names.size();
    if (names_[pattern] == AnyNames) {
        for (size_t next = name; next <= names.size(); ++next) {
            if (MatchFrom(pattern + 1, names, next)) return true;
        }
        return false;
    }
    return name < names.size() && names[name] == names_[pattern] && MatchFrom(pattern + 1, names, name + 1);
}

void ObjectPath::Collect(platform::GameObject& object, bool includeInactive, std::vector<std::string_view>& names,
                         std::vector<platform::GameObject*>& found) const {
    // Below an inactive object nothing is active.
    if (!object.IsAlive() || (!includeInactive && !object.activeSelf())) return;
    // The push here and the pop after the children keep names equal to the path from the root to
    // the current object; a missing pop would leak a name into the siblings' paths.
    names.push_back(object.name());
    if (MatchesNames(names)) found.push_back(&object);
    for (auto& child : object.children()) Collect(*child, includeInactive, names, found);
    names.pop_back();
}

std::vector<platform::GameObject*> ObjectPath::FindAll(const platform::Engine& engine, bool includeInactive) const {
    std::vector<platform::GameObject*> found;
    std::vector<std::string_view> names;
    for (auto& root : engine.Roots()) Collect(*root, includeInactive, names, found);
    return found;
}

}  // namespace Vexel
