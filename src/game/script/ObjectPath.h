#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace Vexel {

// Object names joined by "/", matching the end of an object's path from its root; "**" stands for
// any number of names ("AdornPanel/**/AdornItem" is an AdornItem anywhere below an AdornPanel).
class ObjectPath {
public:
    ObjectPath() = default;
    // Throws std::invalid_argument for an empty path or an empty name ("a//b").
    explicit ObjectPath(std::string_view text);

    const std::string& text() const { return text_; }

    // Matching objects in hierarchy order (roots in scene order, each parent before its children,
    // earlier siblings first); only active ones unless `includeInactive`.
    std::vector<platform::GameObject*> FindAll(const platform::Engine& engine, bool includeInactive) const;

private:
    bool MatchesNames(const std::vector<std::string_view>& names) const;
    bool MatchFrom(size_t pattern, const std::vector<std::string_view>& names, size_t name) const;
    void Collect(platform::GameObject& object, bool includeInactive, std::vector<std::string_view>& names,
                 std::vector<platform::GameObject*>& found) const;

    std::string text_;
    std::vector<std::string> names_;
};

}  // namespace Vexel
