/*
 * Loads scenes and templates from JSON text written into the fixture's data folder, then checks
 * the objects built, the references between them and the errors logged. Most tests place a small
 * test component in the JSON and read its fields back to see what each path resolved to. Input
 * that cannot be loaded has to report its problem and leave no root objects behind. Resource paths
 * and nesting depth are tested as limits on what content may reach or contain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FieldReader.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Has one field for each kind of read the tests need: object reference, component reference, whole
// number and sprite. The JSON keys in the tests must match the names read in LoadFields; the
// misspelt "cuont" matches none of them and is expected to be reported as unknown.
class Linked : public Component {
public:
    Handle<GameObject> target;
    Handle<Linked> peer;
    int count = 0;
    std::shared_ptr<const Sprite> picture;
    void LoadFields(FieldReader& fields) override {
        fields.ReadObject("target", target);
        fields.ReadComponent("peer", peer);
        fields.Read("count", count);
        fields.ReadSprite("picture", picture);
    }
};

class SceneDataTest : public testsupport::EngineFixture {
protected:
    // Registration has to come before any load, because scenes name the component by the text
    // "Linked" and an unregistered type is an error.
    SceneDataTest() { engine().registry().Register<Linked>("Linked"); }

    // Loads a scene from text and returns the error it logged, if any.
    std::string LoadAndCollectError(const std::string& text) {
        // Every call uses the same scene name, which is why the failing cases look for "Case.json"
        // in the error.
        WriteData("Scenes/Case.json", text);
        LogCapture log;
        engine().LoadSceneNow("Case");
        return engine().ErrorCount() ? engine().LastError() : std::string();
    }
};

TEST_F(SceneDataTest, ReferencesResolveByPathFromTheSceneTop) {
    WriteData("Textures/sprites.json", R"({"Textures/Scene/chair": [2, 3]})");
    engine_ = nullptr;  // rebuild so the manifest is read
    platform::EngineServices services;
    services.resources = std::make_unique<Resources>(data_.path());
    // The old engine was destroyed first, so the two never exist at the same time.
    engine_ = std::make_unique<Engine>(std::move(services));
    // The fixture's registration went to the engine that was replaced, so the new one needs its
    // own.
    engine().registry().Register<Linked>("Linked");
    ASSERT_EQ(LoadAndCollectError(R"({"objects": [
        {"name": "Room", "children": [{"name": "Door", "components": [{"type": "Linked"}]}]},
        {"name": "Key", "components": [{"type": "Linked", "target": "Room/Door", "peer": "Room/Door",
                                         "count": 3, "picture": "Textures/Scene/chair"}]}]})"),
              "");
    auto* key = engine().FindByName("Key")->GetComponent<Linked>();
    // Both fields hold the path "Room/Door", but target resolves to the object itself and peer to
    // the Linked component on it.
    EXPECT_EQ(key->target.Get(), engine().FindPath("Room/Door"));
    EXPECT_EQ(key->peer.Get(), engine().FindPath("Room/Door")->GetComponent<Linked>());
    EXPECT_EQ(key->count, 3);
    ASSERT_TRUE(key->picture);
    // The sprite's name is the last part of its path, so "Textures/Scene/chair" gives "chair"; its
    // size is the [2, 3] from the manifest.
    EXPECT_EQ(key->picture->name, "chair");
    EXPECT_EQ(key->picture->size, (Vec2{2, 3}));
}

struct BadScene {
    const char* name;
    const char* text;
    const char* expected;  // part of the error
};

class BadSceneTest : public SceneDataTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, ErrorNamesTheFileAndTheProblemAndBuildsNothing) {
    const BadScene& c = GetParam();
    std::string error = LoadAndCollectError(c.text);
    EXPECT_NE(error.find("Case.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // This matters most for LaterObjectFails: "Fine" is valid and listed first, yet it must not
    // remain once the nested object "C" is refused.
    EXPECT_TRUE(engine().Roots().empty());
    Frames(2);  // nothing half-built is left to run
}

// Each case's name becomes part of the test's name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{"UnknownType", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "unknown component type 'Nope'"},
        BadScene{"BrokenReference",
                 R"({"objects": [{"name": "A", "components": [{"type": "Linked", "target": "A/Missing"}]}]})",
                 "no object at path 'A/Missing'"},
        BadScene{"WrongComponent",
                 R"({"objects": [{"name": "A", "children": [{"name": "B"}],
                                  "components": [{"type": "Linked", "peer": "A/B"}]}]})",
                 "has no component of the expected type"},
        BadScene{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Linked", "cuont": 1}]}]})",
                 "unknown field(s) 'cuont'"},
        BadScene{"WrongValueType",
                 R"({"objects": [{"name": "A", "components": [{"type": "Linked", "count": "three"}]}]})",
                 "expected a whole number"},
        BadScene{"MissingResource",
                 R"({"objects": [{"name": "A", "components": [{"type": "Linked", "picture": "Textures/none"}]}]})",
                 "no resource at 'Textures/none'"},
        BadScene{"NotJson", R"({"objects": [)", "not valid JSON"},
        BadScene{"NoName", R"({"objects": [{"components": []}]})", "needs a \"name\""},
        BadScene{"NoType", R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
                 "object 'A': every component needs a \"type\" text"},
        BadScene{"BadPosition", R"({"objects": [{"name": "A", "position": "up"}]})",
                 "object 'A' transform: field 'position': expected [x, y] or [x, y, z]"},
        BadScene{"BadLayer", R"({"objects": [{"name": "A", "layer": "top"}]})", "object 'A': "},
        BadScene{"LaterObjectFails",
                 R"({"objects": [{"name": "Fine"}, {"name": "B", "children": [{"name": "C", "bogus": 1}]}]})",
                 "unknown key 'bogus'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first load proves the file can be read, so the refusals below come from how the path is
// spelt. "Datas/../Datas/Table" would lead back to that same file and is still refused.
TEST_F(SceneDataTest, ResourcePathsStayInsideTheDataFolder) {
    WriteData("Datas/Table.json", "[]");
    EXPECT_TRUE(engine().resources().LoadText("Datas/Table"));
    for (const char* path : {"../secret", "/etc/passwd", "Datas/../Datas/Table", "Datas//Table", "", "Datas\\Table"}) {
        EXPECT_FALSE(engine().resources().LoadText(path)) << path;
    }
}

// A link is judged by where it ends. Secret points to a file in another folder and is refused with
// a log entry, while Alias points to Inside.json in the data folder and yields its text, "[2]".
TEST_F(SceneDataTest, ALinkInsideTheDataFolderLeadingOutOfItIsNotFollowed) {
    testsupport::TempDir outside;
    std::ofstream(outside.path() / "secret.json") << "[1]";
    WriteData("Datas/Inside.json", "[2]");
    std::filesystem::create_symlink(outside.path() / "secret.json", data_.path() / "Datas" / "Secret.json");
    std::filesystem::create_symlink(data_.path() / "Datas" / "Inside.json", data_.path() / "Datas" / "Alias.json");
    LogCapture log;
    EXPECT_FALSE(engine().resources().LoadText("Datas/Secret"));
    EXPECT_TRUE(log.Contains("leads outside its folder")) << log.Text();
    EXPECT_EQ(engine().resources().LoadText("Datas/Alias"), "[2]");
}

// Nesting that walking the tree recursively would overflow the stack on.
std::string Nested(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }

TEST_F(SceneDataTest, ContentNestedBeyondTheLimitIsRefusedNamingTheFile) {
    // The deep value sits in a component's field here and in a template's list of children further
    // down, so both scene loading and instantiation meet the limit.
    std::string deep = R"({"objects": [{"name": "A", "components": [{"type": "Linked", "count": )" + Nested(20000) + "}]}]}";
    std::string error = LoadAndCollectError(deep);
    EXPECT_NE(error.find("Case.json"), std::string::npos) << error;
    EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
    EXPECT_TRUE(engine().Roots().empty());

    WriteData("Prefabs/Deep.json", "{\"name\": \"Deep\", \"children\": " + Nested(50000) + "}");
    LogCapture log;
    // Instantiate reports failure by returning nullptr and logging, so the reason is looked up in
    // the captured log.
    EXPECT_EQ(engine().Instantiate("Prefabs/Deep", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Deep.json")) << log.Text();
    EXPECT_TRUE(log.Contains("nesting deeper than")) << log.Text();
}

// Nested(3) gives "[[[]]]", whose outer array holds one element, hence the size of 1. The last
// check puts 5000 bracket pairs, an escaped quote and one more bracket inside a single text; a
// depth count that took the escaped quote for the end of the text would go wrong there.
TEST(JsonDepth, TheLimitItselfParsesAndOneLevelMoreDoesNot) {
    EXPECT_EQ(platform::ParseJson(Nested(platform::MaxJsonDepth)).size(), 1u);
    EXPECT_THROW(platform::ParseJson(Nested(platform::MaxJsonDepth + 1)), nlohmann::json::parse_error);
    // Brackets inside texts are no nesting.
    EXPECT_EQ(platform::ParseJson("[\"" + Nested(5000) + "\\\"[\"]").size(), 1u);
}

// The path "Cell/Icon" starts at the template's own root, not at the "List" it is placed under.
// Two copies share one parent and one name, so each must find its own Icon rather than the first
// one that matches.
TEST_F(SceneDataTest, TemplatesInstantiateUnderAParentAndMayReferToTheirOwnParts) {
    WriteData("Prefabs/UI/Cell.json", R"({"name": "Cell", "children": [{"name": "Icon"}],
        "components": [{"type": "Linked", "target": "Cell/Icon"}]})");
    GameObject& list = engine().CreateObject("List");
    GameObject* first = engine().Instantiate("Prefabs/UI/Cell", &list);
    GameObject* second = engine().Instantiate("Prefabs/UI/Cell", &list);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), &list);
    EXPECT_EQ(first->GetComponent<Linked>()->target.Get(), first->FindChild("Icon"));
    EXPECT_EQ(second->GetComponent<Linked>()->target.Get(), second->FindChild("Icon"));
    EXPECT_EQ(first->transform().localScale, Vec3::One());
    EXPECT_EQ(engine().Instantiate("Prefabs/UI/Missing", &list), nullptr);
}

// Three starting points are mixed here. The cell's "Cell/Icon" starts at the cell, the row's
// "Row/Cell/Icon" at the row although the cell comes from another template, and the scene's
// "List/Row/Cell" at the top of the scene.
TEST_F(SceneDataTest, AScenePlacesTemplatesWhoseReferencesStartAtTheirOwnRoot) {
    WriteData("Prefabs/UI/Cell.json", R"({"name": "Cell", "children": [{"name": "Icon"}],
        "components": [{"type": "Linked", "target": "Cell/Icon", "peer": "Cell"}]})");
    WriteData("Prefabs/UI/Row.json", R"({"name": "Row", "children": [{"template": "Prefabs/UI/Cell"}],
        "components": [{"type": "Linked", "target": "Row/Cell/Icon"}]})");
    ASSERT_EQ(LoadAndCollectError(R"({"objects": [
        {"name": "List", "children": [{"template": "Prefabs/UI/Row"}, {"template": "Prefabs/UI/Cell", "active": false}]},
        {"name": "Pointer", "components": [{"type": "Linked", "target": "List/Row/Cell"}]}]})"),
              "");
    GameObject& list = *engine().FindByName("List");
    ASSERT_EQ(list.children().size(), 2u);
    GameObject& row = *list.children()[0];
    // Children keep the order of the JSON list, so index 1 is the cell placed directly under
    // "List" with "active" set to false.
    GameObject& loose = *list.children()[1];
    EXPECT_EQ(row.GetComponent<Linked>()->target.Get(), row.FindChild("Cell/Icon"));
    EXPECT_EQ(row.FindChild("Cell")->GetComponent<Linked>()->target.Get(), row.FindChild("Cell/Icon"));
    EXPECT_EQ(loose.GetComponent<Linked>()->target.Get(), loose.FindChild("Icon"));
    // A path made of the root's name alone, "Cell", means the root itself, so the component refers
    // to itself.
    EXPECT_EQ(loose.GetComponent<Linked>()->peer.Get(), loose.GetComponent<Linked>());
    EXPECT_FALSE(loose.activeSelf());
    EXPECT_EQ(engine().FindByName("Pointer")->GetComponent<Linked>()->target.Get(), row.FindChild("Cell"));
}

// The Loop template lists itself as a child, so building it would never end; it has to be detected
// instead. A placement also may not rename its template: "name" beside "template" is an unknown
// key, although "active" is accepted there.
TEST_F(SceneDataTest, ATemplatePlacementThatCannotBeBuiltNamesTheProblemAndBuildsNothing) {
    WriteData("Prefabs/UI/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/UI/Loop"}]})");
    WriteData("Prefabs/UI/Fine.json", R"({"name": "Fine"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"template": "Prefabs/UI/Missing"}]})", "no template 'Prefabs/UI/Missing'"},
        {R"({"objects": [{"template": "Prefabs/UI/Loop"}]})", "places itself"},
        {R"({"objects": [{"template": "Prefabs/UI/Fine", "name": "Other"}]})", "unknown key 'name'"},
        {R"({"objects": [{"template": 3}]})", "must be a path text"},
    };
    // All cases run on one engine, so checking for empty roots after each also means the next one
    // starts with no leftover objects.
    for (auto [text, expected] : cases) {
        std::string error = LoadAndCollectError(text);
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_TRUE(engine().Roots().empty()) << text;
    }
}

}  // namespace
