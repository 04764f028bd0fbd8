#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class Component;
class Engine;
class GameObject;

// Builds object trees from scene and template data:
//   { "name": "Slider", "active": true, "tag": "", "layer": 0,
//     "position": [x, y, z], "scale": [x, y, z], "rotation": degrees,   (or a transform kind: "rect": {...})
//     "components": [ { "type": "SceneLoading", <fields> } ],
//     "children": [ ... ] }
// A scene file is { "objects": [ <object>, ... ] }; a template file is one object. In place of an
// object, { "template": "Prefabs/UI/Windows/DialogPanel" } (optionally with "active") builds that
// template there, as part of the same tree.
// References to other objects are slash paths whose first segment names a top object of the same
// scene or the template's root. All fields are read before any lifecycle call.
class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    std::vector<GameObject*> BuildScene(std::string_view text, const std::string& file);
    GameObject& BuildTemplate(const nlohmann::json& root, const std::string& file, GameObject* parent);

    // Builds the data as the game would and reads every field, then frees it again without any
    // lifecycle call: the content checker's test of a scene or template. Throws SceneDataError.
    void CheckScene(std::string_view text, const std::string& file);
    void CheckTemplate(const nlohmann::json& root, const std::string& file);

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string where;
        // The root of the placed template the component belongs to, if any.
        GameObject* templateRoot = nullptr;
    };

    GameObject& BuildObject(const nlohmann::json& data, GameObject* parent, const std::string& file,
                            std::vector<PendingFields>& pending);
    GameObject& PlaceTemplate(const nlohmann::json& data, GameObject* parent, const std::string& file,
                              std::vector<PendingFields>& pending);
    void BuildInto(GameObject& object, const nlohmann::json& data, const std::string& file,
                   std::vector<PendingFields>& pending);
    void LoadAllFields(const std::vector<GameObject*>& tops, std::vector<PendingFields>& pending);
    // The built trees, their fields read, none of their lifecycle calls made yet.
    std::vector<GameObject*> BuildSceneTrees(std::string_view text, const std::string& file);
    GameObject& BuildTemplateTree(const nlohmann::json& root, const std::string& file, GameObject* parent);

    static constexpr size_t MaxTemplateDepth = 8;

    Engine& engine_;
    // Templates being placed, outermost first (a template may not place itself).
    std::vector<std::string> placing_;
};

}  // namespace platform
