/*
 * Builds object trees from JSON in two phases and reports bad data as SceneDataError. The first
 * phase creates objects, transforms and components and queues each component's fields; the second
 * loads those fields, when every object they may refer to exists. BuildScene and BuildTemplate
 * then activate the result, while the two Check methods discard it. The queue holds raw pointers
 * into the JSON, so the JSON must outlive the second phase.
 */
#include "platform/SceneLoader.h"

#include <algorithm>
#include <set>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/JsonParse.h"

namespace platform {
namespace {
const std::set<std::string, std::less<>> ObjectKeys = {"name", "active", "tag", "layer", "position",
                                                       "scale", "rotation", "components", "children"};

// The fields that a plain transform takes from the object itself; a misspelt one is already
// refused by the ObjectKeys test.
const std::set<std::string, std::less<>> PlainTransformKeys = {"position", "scale", "rotation"};

// The value at `key` of an object, or none: one search where contains and [] take two.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Quotes and separates the names for error messages: a and b become 'a', 'b'.
std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (auto& item : items) text += (text.empty() ? "'" : ", '") + item + "'";
    return text;
}
}  // namespace

// Creates one object with everything below it, calling itself through BuildInto for the children.
// An entry with a "template" key goes to PlaceTemplate instead, and takes its name from the
// template.
GameObject& SceneLoader::BuildObject(const nlohmann::json& data, GameObject* parent, const std::string& file,
                                     std::vector<PendingFields>& pending) {
    if (data.is_object() && data.contains("template")) return PlaceTemplate(data, parent, file, pending);
    const nlohmann::json* name = Field(data, "name");
    if (!name || !name->is_string()) {
        throw SceneDataError(file + ": every object needs a \"name\" text" +
                             (parent ? " (under '" + parent->Path() + "')" : std::string()));
    }
    GameObject& object = engine_.CreateObject(name->get<std::string>(), parent);
    try {
        BuildInto(object, data, file, pending);
    } catch (...) {
        // A failed child is left to its ancestors: the exception climbs to the call that made the
        // parentless object, which discards the tree as a whole.
        if (!parent) engine_.DiscardBuilt(object);
        throw;
    }
    return object;
}

// Builds a template's tree in place of an entry that names it. Only "active" may be set beside the
// path, so other changes have to be made in the template.
GameObject& SceneLoader::PlaceTemplate(const nlohmann::json& data, GameObject* parent, const std::string& file,
                                       std::vector<PendingFields>& pending) {
    const std::string where = file + ": template placed" + (parent ? " under '" + parent->Path() + "'" : std::string());
    for (auto& [key, value] : data.items()) {
        if (key != "template" && key != "active") throw SceneDataError(where + ": unknown key '" + key + "'");
    }
    if (!data["template"].is_string()) throw SceneDataError(where + ": \"template\" must be a path text");
    const auto& path = data["template"].get_ref<const std::string&>();
    auto prefab = engine_.resources().LoadPrefab(path);
    if (!prefab) throw SceneDataError(where + ": no template '" + path + "'");
    // placing_ lists the templates now being built, outermost first. If A places B and B places A,
    // the second A is found in the list and refused. The depth limit also bounds long chains
    // without a repeat.
    if (placing_.size() >= MaxTemplateDepth || std::ranges::find(placing_, path) != placing_.end()) {
        throw SceneDataError(where + ": template '" + path + "' places itself");
    }
    placing_.push_back(path);
    const size_t firstPending = pending.size();
    GameObject* object = nullptr;
    try {
        object = &BuildObject(prefab->root, parent, prefab->file, pending);
    } catch (...) {
        // The entry must go on failure too, or a later use of the same template by this loader
        // would be refused as placing itself.
        placing_.pop_back();
        throw;
    }
    placing_.pop_back();
    // References inside the template start at its own root, as when it is instantiated alone.
    for (size_t i = firstPending; i < pending.size(); ++i) {
        // Inner templates finish first and have already set their own root, so only entries that
        // are still unset belong to this one.
        if (!pending[i].templateRoot) pending[i].templateRoot = object;
    }
    if (data.contains("active")) {
        if (!data["active"].is_boolean()) throw SceneDataError(where + ": \"active\" must be true or false");
        // Runs after the template is built, so the placing entry overrides the template's own
        // "active".
        object->SetActive(data["active"].get<bool>());
    }
    return *object;
}

// Fills a newly created object in a fixed order: transform, plain properties, components, then
// children. Component fields are only queued, because they may name objects that come later in the
// data.
void SceneLoader::BuildInto(GameObject& object, const nlohmann::json& data, const std::string& file,
                            std::vector<PendingFields>& pending) {
    const std::string where = file + ": object '" + object.Path() + "'";
    auto& kinds = engine_.registry().TransformKinds();
    for (auto& [key, value] : data.items()) {
        // Unknown keys are refused before anything is applied, so a typing error is not silently
        // ignored. A registered transform kind is also a valid key.
        if (!ObjectKeys.contains(key) && !kinds.contains(key)) {
            throw SceneDataError(where + ": unknown key '" + key + "'");
        }
    }
    const nlohmann::json* transformFields = nullptr;
    for (auto& [key, factory] : kinds) {
        if (const nlohmann::json* fields = Field(data, key)) {
            // The new transform must be in place before LoadFields below, which works on whatever
            // transform the object has at that point. If the data names several kinds, the last in
            // registry order stays.
            object.SetTransform(factory(object));
            transformFields = fields;
        }
    }
    // A plain transform reads its fields among the object's own keys.
    const bool plain = !transformFields;
    // The resolver finds nothing: transforms are read while the tree is incomplete, so they cannot
    // refer to other objects.
    FieldReader transformReader(plain ? data : *transformFields, engine_.resources(),
                                [](std::string_view) { return nullptr; }, where + " transform");
    object.transform().LoadFields(transformReader);
    std::vector<std::string> unread = transformReader.UnreadFields();
    // The reader was given the whole object here, so keys such as "name" or "children" also show
    // up as unread. Only leftover transform keys are errors.
    if (plain) std::erase_if(unread, [](const std::string& key) { return !PlainTransformKeys.contains(key); });
    if (!unread.empty()) throw SceneDataError(where + ": unknown transform field(s) " + Join(unread));

    try {
        if (const nlohmann::json* active = Field(data, "active")) {
            if (!active->is_boolean()) throw SceneDataError(where + ": \"active\" must be true or false");
            object.SetActive(active->get<bool>());
        }
        if (const nlohmann::json* tag = Field(data, "tag")) object.tag = tag->get<std::string>();
        if (const nlohmann::json* layer = Field(data, "layer")) object.layer = layer->get<int>();
    } catch (const nlohmann::json::exception& error) {
        // A wrong type, such as text for "layer", surfaces as a JSON library exception; converting
        // it adds the file and object to the message.
        throw SceneDataError(where + ": " + error.what());
    }

    if (const nlohmann::json* components = Field(data, "components")) {
        for (auto& entry : *components) {
            const nlohmann::json* type = entry.is_object() ? Field(entry, "type") : nullptr;
            if (!type || !type->is_string()) throw SceneDataError(where + ": every component needs a \"type\" text");
            const auto& typeName = type->get_ref<const std::string&>();
            auto* factory = engine_.registry().Find(typeName);
            if (!factory) throw SceneDataError(where + ": unknown component type '" + typeName + "'");
            Component& component = (*factory)(object);
            // entry is stored by address. Scene JSON lives in BuildSceneTrees until the fields are
            // loaded, and template JSON is held by the prefab cache.
            pending.push_back({&component, &entry, where + " component '" + typeName + "'"});
        }
    }
    if (const nlohmann::json* children = Field(data, "children")) {
        // The parent's components are queued before those of its children, which also fixes the
        // order in which fields are loaded.
        for (auto& child : *children) BuildObject(child, &object, file, pending);
    }
}

// Runs the second phase over the queue, giving each component a reader that can turn object paths
// into objects. Fields left unread afterwards count as errors, so LoadFields has to ask for each
// field it accepts.
void SceneLoader::LoadAllFields(const std::vector<GameObject*>& tops, std::vector<PendingFields>& pending) {
    for (auto& p : pending) {
        auto resolve = [&tops, root = p.templateRoot](std::string_view path) -> GameObject* {
            const size_t slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            auto below = [&](GameObject* top) {
                // For "Menu/Panel/Button" the first part picks a top object named "Menu", and
                // "Panel/Button" is searched below it. A path without a slash means the top object
                // itself.
                return slash == std::string_view::npos ? top : top->FindChild(path.substr(slash + 1));
            };
            // The component's own template is tried before the scene's top objects. Once the
            // root's name matches, its answer is final, even when the rest of the path is not
            // found.
            if (root && root->name() == first) return below(root);
            for (GameObject* top : tops) {
                if (top->name() == first) return below(top);
            }
            return nullptr;
        };
        FieldReader reader(*p.fields, engine_.resources(), std::move(resolve), std::move(p.where));
        try {
            p.component->LoadFields(reader);
        } catch (const SceneDataError&) {
            // Such an error passes through unchanged; the handler below would put the location in
            // front of it again.
            throw;
        } catch (const std::exception& error) {
            throw SceneDataError(reader.Where() + ": " + error.what());
        }
        if (auto unread = reader.UnreadFields(); !unread.empty()) {
            throw SceneDataError(reader.Where() + ": unknown field(s) " + Join(unread));
        }
    }
}

std::vector<GameObject*> SceneLoader::BuildSceneTrees(std::string_view text, const std::string& file) {
    nlohmann::json scene;
    try {
        scene = ParseJson(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw SceneDataError(file + ": not valid JSON: " + error.what());
    }
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        throw SceneDataError(file + ": a scene needs an \"objects\" list");
    }
    std::vector<GameObject*> tops;
    std::vector<PendingFields> pending;
    // The scope covers both phases and closes on return, before the callers activate or discard
    // the trees.
    Engine::BuildScope building(engine_);
    try {
        for (auto& data : scene["objects"]) tops.push_back(&BuildObject(data, nullptr, file, pending));
        LoadAllFields(tops, pending);
    } catch (...) {
        // tops holds the trees that BuildObject has returned; one that fails while being built is
        // not in the list yet.
        for (GameObject* top : tops) engine_.DiscardBuilt(*top);
        throw;
    }
    return tops;
}

GameObject& SceneLoader::BuildTemplateTree(const nlohmann::json& root, const std::string& file, GameObject* parent) {
    std::vector<PendingFields> pending;
    GameObject* top = nullptr;
    Engine::BuildScope building(engine_);
    try {
        top = &BuildObject(root, nullptr, file, pending);
        // The template's top is the only starting point, so its references cannot reach objects of
        // the surrounding scene.
        LoadAllFields({top}, pending);
    } catch (...) {
        if (top) engine_.DiscardBuilt(*top);
        throw;
    }
    // Attaching comes last, so a template that fails to build leaves the parent unchanged.
    if (parent) top->transform().SetParent(&parent->transform(), false);
    return *top;
}

std::vector<GameObject*> SceneLoader::BuildScene(std::string_view text, const std::string& file) {
    std::vector<GameObject*> tops = BuildSceneTrees(text, file);
    // Activation waits until all trees are built and their fields loaded, so the first object
    // activated can already rely on the last.
    for (GameObject* top : tops) engine_.ActivateTree(*top, false);
    return tops;
}

GameObject& SceneLoader::BuildTemplate(const nlohmann::json& root, const std::string& file, GameObject* parent) {
    GameObject& top = BuildTemplateTree(root, file, parent);
    engine_.ActivateTree(top, true);
    return top;
}

// Goes through the same building and field loading as BuildScene, so it throws for the same data
// errors, but activates nothing.
void SceneLoader::CheckScene(std::string_view text, const std::string& file) {
    for (GameObject* top : BuildSceneTrees(text, file)) engine_.DiscardBuilt(*top);
}

void SceneLoader::CheckTemplate(const nlohmann::json& root, const std::string& file) {
    // With no parent the tree stays separate from existing objects and can be discarded whole.
    engine_.DiscardBuilt(BuildTemplateTree(root, file, nullptr));
}

}  // namespace platform
