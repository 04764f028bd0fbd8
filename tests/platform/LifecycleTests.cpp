/*
 * Runs small object trees through an engine and checks which lifecycle calls their components
 * receive, and in what order. Components append to one shared journal, so a test usually sets up
 * objects, clears the journal, runs a frame or makes a change, and compares the entries. Creation
 * and enabling happen at once for active objects, starting waits for a frame, and each frame
 * finishes one pass over the components before the next pass begins. Destruction is requested
 * first and completed at the end of a frame or at shutdown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Shared by all tests of the file, so the fixture empties it before each one; the order of its
// entries is what the tests compare.
std::vector<std::string> journal;

// Writes every lifecycle call into the journal as "<id>.<call>".
class Recorder : public Component {
public:
    // The default id allows creation by type name from scene data, where LoadFields replaces it
    // with the id from the file before OnCreate writes it.
    explicit Recorder(std::string id_ = "?") : id(std::move(id_)) {}
    std::string id;
    Handle<GameObject> spawnOnUpdate;  // unused unless a test sets it
    // Runs inside the update pass, after the update entry is written, so a test can change the
    // scene while the engine is going through its components.
    std::function<void(Recorder&)> onUpdate;

    void LoadFields(FieldReader& fields) override { fields.Read("id", id); }
    void OnCreate() override { journal.push_back(id + ".create"); }
    void OnEnable() override { journal.push_back(id + ".enable"); }
    void OnStart() override { journal.push_back(id + ".start"); }
    void OnUpdate() override {
        journal.push_back(id + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override { journal.push_back(id + ".late"); }
    void OnEndOfFrame() override { journal.push_back(id + ".end"); }
    void OnDisable() override { journal.push_back(id + ".disable"); }
    void OnDestroy() override { journal.push_back(id + ".destroy"); }
};

// Overrides one per-frame call only, through a base that overrides another.
class UpdatesOnly : public Component {
public:
    void OnUpdate() override { journal.push_back(gameObject().name() + ".update"); }
};
// Inherits the update call and adds the end-of-frame one, so the engine has to notice an override
// made in an intermediate base as well as one made in the class itself.
class EndsFramesToo : public UpdatesOnly {
public:
    void OnEndOfFrame() override { journal.push_back(gameObject().name() + ".end"); }
};
// Overrides nothing, so it must leave no trace in the passes and not disturb the order of its
// neighbours.
class NoFrameCalls : public Component {};

class LifecycleTest : public testsupport::EngineFixture {
protected:
    LifecycleTest() {
        journal.clear();
        // Scene and prefab files name this type in their "type" field; without the registration
        // they could not create it.
        engine().registry().Register<Recorder>("Recorder");
    }
    // Uses the id for both the object's name and the journal entries. The component is created and
    // enabled before this returns if its object is active, but it is not started yet.
    Recorder& Make(const std::string& id, GameObject* parent = nullptr) {
        return engine().CreateObject(id, parent).AddComponent<Recorder>(id);
    }
};

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStartsAndFramesRunInOrder) {
    WriteData("Scenes/Two.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "id": "A"}]},
        {"name": "B", "components": [{"type": "Recorder", "id": "B"}]}]})");
    engine().LoadSceneNow("Two");
    // Loading creates and enables object by object. No start appears until a frame runs, so by
    // then a component can rely on the whole scene having been created.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.enable", "B.create", "B.enable"}));
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start", "B.start", "A.update", "B.update", "A.late", "B.late",
                                                 "A.end", "B.end"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNextFrameNeverInsideItsCreator) {
    Recorder& parent = Make("P");
    bool spawned = false;
    parent.onUpdate = [&](Recorder&) {
        // The handler runs in the second frame too, where another "C" would add its own entries.
        if (spawned) return;
        spawned = true;
        Make("C");
        journal.push_back("after-add");
    };
    Frames(1);
    auto created = std::find(journal.begin(), journal.end(), "C.create");
    auto after = std::find(journal.begin(), journal.end(), "after-add");
    ASSERT_NE(created, journal.end());
    // Creation runs inside the AddComponent call, so its entry comes before the one the handler
    // writes after that call returns.
    EXPECT_LT(created, after);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.start"), 0);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal.front(), "C.start");  // starts come before the frame's updates
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.start"), 1);
}

// Creation is put off for an inactive object of a scene but not for the root of an instantiated
// prefab. The template gets its create call while inactive and no enable call, so it is ready to
// be used without ever having been active.
TEST_F(LifecycleTest, InactiveSceneObjectIsCreatedOnFirstActivationButTemplatesAreCreatedAtOnce) {
    WriteData("Scenes/Hidden.json", R"({"objects": [
        {"name": "H", "active": false, "components": [{"type": "Recorder", "id": "H"}]}]})");
    WriteData("Prefabs/Cell.json", R"({"name": "Cell", "active": false,
        "components": [{"type": "Recorder", "id": "T"}]})");
    engine().LoadSceneNow("Hidden");
    EXPECT_TRUE(journal.empty());
    // Frames alone must not create it; only the activation below does.
    Frames(2);
    EXPECT_TRUE(journal.empty());
    engine().FindByName("H", true)->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"H.create", "H.enable"}));
    journal.clear();
    GameObject* cell = engine().Instantiate("Prefabs/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"T.create"}));
}

TEST_F(LifecycleTest, DestroyClearsHandlesAtOnceAndFreesAtTheEndOfTheFrame) {
    Recorder& parent = Make("P");
    Recorder& child = Make("C", &parent.gameObject());
    Handle<GameObject> parentHandle = parent.gameObject().handle();
    Handle<Recorder> childHandle = child;
    Frames(1);
    journal.clear();
    parent.onUpdate = [&](Recorder& self) {
        engine().Destroy(self.gameObject());
        // The handles read as none immediately after the request, while the objects themselves
        // still exist until the end of the frame. Code holding a handle therefore sees the
        // destruction before the destroy calls have run.
        EXPECT_FALSE(parentHandle);
        EXPECT_FALSE(childHandle);
        journal.push_back(self.id + ".after-destroy");  // still safe to touch until the end of the frame
    };
    Frames(1);
    // There is no "C.update": the child was destroyed with its parent before its turn. The parent
    // comes first, and each component is disabled before it is destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.update", "P.after-destroy", "P.disable", "P.destroy",
                                                 "C.disable", "C.destroy"}));
    EXPECT_TRUE(engine().Roots().empty());
    // Freed now, liveness records and all: the handles and their copies still read as none.
    const Handle<Recorder> copy = childHandle;
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_FALSE(parentHandle);
}

// Destroying A makes its Chain request the destruction of B while the end-of-frame clean-up is
// already running. The clean-up has to take up requests that arrive during its own work, or B
// would survive this frame.
TEST_F(LifecycleTest, DestroyingFromInsideOnDestroyIsFinishedInTheSameFrame) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    struct Chain : Component {
        Handle<GameObject> next;
        void OnDestroy() override {
            // The handle may already read as none if the other object went first, so it is tested
            // before being dereferenced.
            if (next) engine().Destroy(*next);
        }
    };
    a.gameObject().AddComponent<Chain>().next = b.gameObject().handle();
    Frames(1);
    // Requested between frames, so it is completed at the end of the next one.
    engine().Destroy(a.gameObject());
    Frames(1);
    EXPECT_TRUE(engine().Roots().empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "B.destroy"), journal.end());
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndStopsPerFrameCalls) {
    Recorder& parent = Make("P");
    Make("C", &parent.gameObject());
    Frames(1);
    journal.clear();
    parent.gameObject().SetActive(false);
    // The child's own flag is not touched; it is disabled because an ancestor is now inactive.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.disable", "C.disable"}));
    journal.clear();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    parent.gameObject().SetActive(true);
    // Coming back brings enable calls but no second create or start.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.enable", "C.enable"}));
}

TEST_F(LifecycleTest, EachPassCallsTheComponentsThatOverrideItInCreationOrder) {
    engine().CreateObject("A").AddComponent<EndsFramesToo>();
    engine().CreateObject("N").AddComponent<NoFrameCalls>();
    Make("R");
    engine().CreateObject("B").AddComponent<UpdatesOnly>();
    Frames(1);
    // The first frame holds the start call of R; dropping it leaves one plain frame to compare.
    journal.clear();
    Frames(1);
    // A and B show up only in the passes they override, and N in none. Within each pass the order
    // is that of creation, whatever the type.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update", "R.update", "B.update", "R.late", "A.end", "R.end"}));
}

// Changes made by a component's per-frame call reach the rest of the same pass: an entry disabled,
// deactivated or destroyed before its turn is skipped, one enabled before its turn runs if it has
// started, and one added waits for the next frame. The order stays the creation order throughout.
TEST_F(LifecycleTest, ChangesDuringAPassReachTheEntriesNotYetCalled) {
    // The objects of one case by id. C sits under a parent of its own, so that the parent can be
    // switched off without touching the others.
    struct Scene {
        std::map<std::string, Recorder*> r;
        GameObject* parentOfC = nullptr;
        GameObject& Of(const std::string& id) { return r.at(id)->gameObject(); }
    };
    struct Case {
        const char* what;
        std::string actor;  // whose update makes the change
        // The first runs between frames and may be empty; the second runs once, inside the actor's
        // update.
        std::function<void(Scene&)> before, change;
        // Ids expected in the changed frame's update pass, in its late and end passes, and in the
        // next frame's update pass. When C destroys A, for example, A has already updated, so the
        // first list still holds it while the other two start at B.
        std::vector<std::string> updates, lates, nextUpdates;
    };
    const std::vector<std::string> all = {"A", "B", "C", "D"};
    const std::vector<std::string> withoutC = {"A", "B", "D"};
    // A acts first, so its changes meet C and D before their turn; the cases with C as the actor
    // change an entry whose turn has passed. H and F differ from D in never having started, so
    // enabling them in the pass must not let them run before the next frame.
    const std::vector<Case> cases = {
        {"nothing changes", "A", {}, [](Scene&) {}, all, all, all},
        {"C disabled", "A", {}, [](Scene& s) { s.r["C"]->SetEnabled(false); }, withoutC, withoutC, withoutC},
        {"C disabled and enabled again", "A", {}, [](Scene& s) {
             s.r["C"]->SetEnabled(false);
             s.r["C"]->SetEnabled(true);
         }, all, all, all},
        {"C's object destroyed", "A", {}, [&](Scene& s) { engine().Destroy(s.Of("C")); }, withoutC, withoutC,
         withoutC},
        {"C destroyed", "A", {}, [&](Scene& s) { engine().Destroy(*s.r["C"]); }, withoutC, withoutC, withoutC},
        {"C's parent deactivated", "A", {}, [](Scene& s) { s.parentOfC->SetActive(false); }, withoutC, withoutC,
         withoutC},
        {"C's parent deactivated and activated again", "A", {}, [](Scene& s) {
             s.parentOfC->SetActive(false);
             s.parentOfC->SetActive(true);
         }, all, all, all},
        {"C moved under an inactive object", "A", {}, [](Scene& s) {
             s.Of("C").transform().SetParent(&s.Of("H").transform(), false);
         }, withoutC, withoutC, withoutC},
        {"D, disabled before the frame, enabled", "A", [](Scene& s) { s.r["D"]->SetEnabled(false); },
         [](Scene& s) { s.r["D"]->SetEnabled(true); }, all, all, all},
        {"H, never started, activated", "A", {}, [](Scene& s) { s.Of("H").SetActive(true); }, all, all,
         {"A", "B", "C", "D", "H"}},
        {"F, never started, enabled", "A", {}, [](Scene& s) { s.r["F"]->SetEnabled(true); }, all, all,
         {"A", "B", "C", "D", "F"}},
        {"a new component added", "B", {}, [&](Scene&) { Make("E"); }, all, all, {"A", "B", "C", "D", "E"}},
        {"A, already called, destroyed", "C", {}, [&](Scene& s) { engine().Destroy(s.Of("A")); }, all,
         {"B", "C", "D"}, {"B", "C", "D"}},
        {"A, already called, disabled", "C", {}, [](Scene& s) { s.r["A"]->SetEnabled(false); }, all,
         {"B", "C", "D"}, {"B", "C", "D"}},
    };
    for (const Case& test : cases) {
        // Every case gets a new engine, since the changes destroy, move and disable objects for
        // good. The old one is shut down and released before its successor is built.
        engine().Shutdown();
        engine_.reset();
        engine_ = std::make_unique<Engine>([&] {
            EngineServices services;
            services.resources = std::make_unique<Resources>(data_.path());
            return services;
        }());
        Scene s;
        s.r["A"] = &Make("A");
        s.r["B"] = &Make("B");
        s.parentOfC = &engine().CreateObject("P");
        s.r["C"] = &Make("C", s.parentOfC);
        s.r["D"] = &Make("D");
        GameObject& hidden = engine().CreateObject("H");
        // Switched off before the component is added, so that H takes part in no frame and has not
        // started when a case activates it.
        hidden.SetActive(false);
        s.r["H"] = &hidden.AddComponent<Recorder>("H");
        s.r["F"] = &Make("F");
        // Disabled before the first frame, so F is created but not started.
        s.r["F"]->SetEnabled(false);
        // Starts A to D, so the measured frame below contains no first starts of theirs.
        Frames(1);
        if (test.before) test.before(s);
        bool done = false;
        s.r[test.actor]->onUpdate = [&](Recorder&) {
            // The update runs again in the second measured frame; the exchange returns true then
            // and the change is not repeated.
            if (!std::exchange(done, true)) test.change(s);
        };
        // Picks the entries of one call from the journal and strips the suffix, so "A.update"
        // becomes "A". The order is kept, and entries such as create or disable drop out.
        const auto calls = [](const std::string& suffix) {
            std::vector<std::string> ids;
            for (const std::string& entry : journal) {
                if (entry.ends_with(suffix)) ids.push_back(entry.substr(0, entry.size() - suffix.size()));
            }
            return ids;
        };
        journal.clear();
        Frames(1);
        EXPECT_EQ(calls(".update"), test.updates) << test.what;
        EXPECT_EQ(calls(".late"), test.lates) << test.what;
        // The end-of-frame pass also comes after the change, so it shares the expectation of the
        // late pass.
        EXPECT_EQ(calls(".end"), test.lates) << test.what;
        journal.clear();
        Frames(1);
        EXPECT_EQ(calls(".update"), test.nextUpdates) << test.what;
    }
}

// Activity follows every change of an ancestor's flag and every move to another parent.
TEST_F(LifecycleTest, ActivityInTheHierarchyFollowsFlagsAndMoves) {
    GameObject& root = engine().CreateObject("root");
    GameObject& shelf = engine().CreateObject("shelf", &root);
    GameObject& item = engine().CreateObject("item", &shelf);
    GameObject& other = engine().CreateObject("other");
    // One change and the activity expected after it. The steps build on each other, so reordering
    // or removing one alters what the later ones should give.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool shelfActive, itemActive;
    };
    // An object is active when its own flag and those of all its ancestors are on. After "root on
    // again" the shelf is active but the item is not, because the item's own flag was switched off
    // meanwhile. While the item is under "other", switching the shelf off leaves it active.
    const std::vector<Step> steps = {
        {"root off", [&] { root.SetActive(false); }, false, false},
        {"item off under an inactive root", [&] { item.SetActive(false); }, false, false},
        {"root on again", [&] { root.SetActive(true); }, true, false},
        {"item on", [&] { item.SetActive(true); }, true, true},
        {"other off", [&] { other.SetActive(false); }, true, true},
        {"item moves under other", [&] { item.transform().SetParent(&other.transform(), false); }, true, false},
        {"other on", [&] { other.SetActive(true); }, true, true},
        {"shelf off", [&] { shelf.SetActive(false); }, false, true},
        {"item moves back under shelf", [&] { item.transform().SetParent(&shelf.transform(), false); }, false, false},
        {"a new child of the inactive shelf", [&] { engine().CreateObject("late", &shelf); }, false, false},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(shelf.activeInHierarchy(), step.shelfActive) << step.what;
        EXPECT_EQ(item.activeInHierarchy(), step.itemActive) << step.what;
    }
    // A child created under an inactive parent starts out inactive in the hierarchy, though nobody
    // switched it off.
    EXPECT_FALSE(shelf.FindChild("late")->activeInHierarchy());
}

// An exception from one component must not end the pass: the message is logged with the object's
// name, counted as one error, and the next component still updates.
TEST_F(LifecycleTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
    Recorder& bad = Make("Bad");
    Make("Good");
    bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("'Bad'"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Good.update"), journal.end());
    EXPECT_EQ(engine().ErrorCount(), 1u);
}

TEST_F(LifecycleTest, MessagesReachEveryRegisteredComponentOfTheObjectOnly) {
    GameObject& target = engine().CreateObject("T");
    GameObject& other = engine().CreateObject("O");
    std::vector<std::string> got;
    auto& first = target.AddComponent<Recorder>();
    auto& second = target.AddComponent<Recorder>();
    auto& elsewhere = other.AddComponent<Recorder>();
    first.OnMessage("Init", [&](const std::any&) { got.push_back("first"); });
    second.OnMessage("Init", [&](const std::any& arg) { got.push_back(std::any_cast<std::string>(arg)); });
    elsewhere.OnMessage("Init", [&](const std::any&) { got.push_back("elsewhere"); });
    // Sent as a std::string because any_cast needs the exact type held; a bare literal would be a
    // const char* and make the second handler throw.
    target.SendMessage("Init", std::string("second"));
    // A message without a listener is no error.
    target.SendMessage("NobodyListens");
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesEverythingButTheKeptObject) {
    WriteData("Scenes/One.json", R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder", "id": "K"}]},
                                                 {"name": "Drop", "components": [{"type": "Recorder", "id": "D"}]}]})");
    WriteData("Scenes/Two.json", R"({"objects": [{"name": "New", "components": [{"type": "Recorder", "id": "N"}]}]})");
    engine().LoadSceneNow("One");
    engine().DontDestroyOnLoad(*engine().FindByName("Keep"));
    // Unlike LoadSceneNow, this only requests the scene. The journal is cleared afterwards, so
    // finding "D.destroy" in it shows that the replacement took place in the frame.
    engine().LoadScene("Two");
    journal.clear();
    Frames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "D.destroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "K.destroy"), journal.end());
    // Kept objects stay findable after the change of scene, next to those of the new one.
    EXPECT_NE(engine().FindByName("Keep"), nullptr);
    EXPECT_NE(engine().FindByName("New"), nullptr);
    EXPECT_EQ(engine().FindByName("Drop"), nullptr);
    EXPECT_EQ(engine().ActiveScene(), "Two");
    // The list is a history in loading order; the replaced scene remains in it.
    EXPECT_EQ(engine().LoadedScenes(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(LifecycleTest, ShutdownRunsTheDestructionCallsOfKeptObjectsToo) {
    Recorder& kept = Make("K");
    engine().DontDestroyOnLoad(kept.gameObject());
    Frames(1);
    engine().Shutdown();
    // Being kept protects an object from scene changes but not from shutdown, which still owes it
    // the destroy call.
    EXPECT_EQ(journal.back(), "K.destroy");
}

}  // namespace
