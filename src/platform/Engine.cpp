/*
 * Runs the life of game objects and components, from creation to destruction, and the change of
 * scenes. An attached component gets a serial and joins the lists for its frame calls; OnCreate
 * and OnEnable follow when its object is active, and OnStart waits for RunStarts. Step drives one
 * frame in a fixed order of modules, starts, updates, delayed calls and routines. Destroy marks
 * things dead at once and queues them; FlushDestroyed makes the last callbacks and then frees the
 * memory.
 */
#include "platform/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneLoader.h"

namespace platform {
namespace {
// The engine built last; an older engine's destructor leaves it alone.
Engine* currentEngine = nullptr;

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so the name is copied and the buffer freed here;
    // freeing null is harmless when it failed.
    std::free(demangled);
    return name;
}

// Visits a parent before its children, so callbacks run from the top of the tree down.
template <class F>
void ForEachInTree(GameObject& root, F&& f) {
    f(root);
    // Callbacks may add children; walk by index over the ones present now.
    const size_t count = root.children().size();
    for (size_t i = 0; i < count && i < root.children().size(); ++i) ForEachInTree(*root.children()[i], f);
}
}  // namespace

Engine::Engine(EngineServices services) : services_(std::move(services)) {
    if (!services_.resources) throw std::invalid_argument("the engine needs a resource root");
    if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
    if (!services_.random) services_.random = std::make_unique<RandomSource>(RandomSource::FromEntropy());
    currentEngine = this;
}

Engine::~Engine() {
    // Objects go first, while the modules and Current() still exist for their OnDisable and
    // OnDestroy.
    Shutdown();
    modules_.clear();
    foundModules_.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::HasCurrent() { return currentEngine != nullptr; }

void Engine::ReportError(std::string_view where, std::string_view what) {
    ++errorCount_;
    lastError_ = std::string(what);
    Log::Error(std::string(where) + ": " + std::string(what));
}

// Runs one component callback and turns a std::exception into a reported error, so that one
// failing component does not stop the pass for the rest.
template <class F>
void Engine::Guarded(Component& component, const char* call, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        ReportError(TypeName(typeid(component)) + "." + call + " on '" + component.gameObject().Path() + "'",
                    error.what());
    }
}

void Engine::CallCreate(Component& c) {
    if (c.created_ || !c.IsAlive()) return;
    // Set before the call, so that OnCreate cannot be entered again if it activates its own
    // object.
    c.created_ = true;
    Guarded(c, "OnCreate", [&] { c.OnCreate(); });
}

void Engine::CallEnable(Component& c) {
    // enableNotified_ pairs the callbacks: OnEnable does not repeat until CallDisable has cleared
    // the flag, and OnDisable does not run without an OnEnable before it.
    if (c.enableNotified_ || !c.IsAlive() || !c.created_ || !c.IsActiveAndEnabled()) return;
    c.enableNotified_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    // A component switched off and on again before its start is queued twice; RunStarts skips the
    // second entry by started_.
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::CallDisable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// The bits of frameCalls_ choose the lists for adding, flagging and removing alike. They must not
// change once the component is attached, or Forget would leave its pointer in a list.
template <class F>
void Engine::ForEachFrameList(const Component& c, F&& f) {
    if (c.frameCalls_ & Component::UpdateCall) f(updaters_);
    if (c.frameCalls_ & Component::LateUpdateCall) f(lateUpdaters_);
    if (c.frameCalls_ & Component::EndOfFrameCall) f(endOfFrameCallers_);
}

void Engine::OnComponentAttached(Component& component) {
    SceneChanged();
    // The rising serial is the sort key in each list, and it lets one number find the component in
    // all of them.
    component.serial_ = nextSerial_++;
    components_.Add(component, component.serial_);
    ForEachFrameList(component, [&](ComponentList& list) { list.Add(component, component.serial_); });
    // During a build, or under an inactive object, the component is listed but gets no callbacks
    // yet.
    if (buildDepth_ > 0 || !component.gameObject().activeInHierarchy()) return;
    CallCreate(component);
    CallEnable(component);
}

void Engine::ActivateTree(GameObject& root, bool createInactive) {
    ForEachInTree(root, [&](GameObject& object) {
        if (!object.IsAlive()) return;
        const bool active = object.activeInHierarchy();
        // With createInactive, components of inactive objects get OnCreate but still no OnEnable.
        if (!active && !createInactive) return;
        // Components that an OnCreate attaches are past this count; OnComponentAttached deals with
        // them.
        const size_t count = object.components().size();
        for (size_t i = 0; i < count; ++i) {
            Component& c = *object.components()[i];
            CallCreate(c);
            // Asked again for each component, because an OnCreate just run may have deactivated
            // the object.
            if (object.activeInHierarchy()) CallEnable(c);
        }
    });
}

void Engine::OnActivityChanged(GameObject& object, bool nowActive) {
    if (buildDepth_ > 0) return;
    if (nowActive) {
        ActivateTree(object, false);
        return;
    }
    ForEachInTree(object, [&](GameObject& o) {
        for (auto& c : o.components()) {
            // Deactivating stops the routines of every component in the tree, enabled or not.
            // Delayed calls are not cancelled here; that waits for FinishComponent.
            routines_.StopOwner(c.get());
            CallDisable(*c);
        }
    });
}

void Engine::RefreshRunnable(Component& c) {
    // Never started: not callable, as its entries already say.
    if (!c.started_ || c.destroyed_ || !c.frameCalls_) return;
    // Works the flag out afresh from all its conditions, so callers need not say what changed.
    const bool runnable = c.enabled_ && c.owner_->activeInHierarchy() && c.IsAlive();
    ForEachFrameList(c, [&](ComponentList& list) { list.SetRunnable(c.serial_, runnable); });
}

// Leaves gaps in the lists, so it may be called while one of them is being walked.
void Engine::Forget(Component& c) {
    components_.Remove(c.serial_);
    ForEachFrameList(c, [&](ComponentList& list) { list.Remove(c.serial_); });
}

void Engine::OnEnabledChanged(Component& component) {
    // Under an inactive object a change of enabled makes no callback; ActivateTree reads the
    // setting when the object becomes active.
    if (buildDepth_ > 0 || !component.gameObject().activeInHierarchy()) return;
    if (component.enabled()) {
        CallCreate(component);
        CallEnable(component);
    } else {
        CallDisable(component);
    }
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    if (!parent) return AdoptRoot(std::move(object));
    object->parent_ = parent;
    object->RefreshActivity();
    // The object keeps its address when its pointer moves into the list, so the reference stays
    // valid.
    GameObject& ref = *object;
    parent->children_.push_back(std::move(object));
    SceneChanged();
    return ref;
}

GameObject& Engine::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->RefreshActivity();
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    SceneChanged();
    return ref;
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    return SceneLoader(*this).BuildTemplate(prefab.root, prefab.file, parent);
}

GameObject* Engine::Instantiate(std::string_view prefabPath, GameObject* parent) {
    auto prefab = resources().LoadPrefab(prefabPath);
    // Null means that the prefab could not be loaded.
    return prefab ? &Instantiate(*prefab, parent) : nullptr;
}

// The whole tree counts as dead from here on and its frame calls stop, but the memory stays until
// FlushDestroyed, so pointers held during the frame still work.
void Engine::MarkDestroyed(GameObject& object) {
    SceneChanged();
    ForEachInTree(object, [this](GameObject& o) {
        for (auto& c : o.components()) {
            c->MarkDead();
            RefreshRunnable(*c);
            routines_.StopOwner(c.get());
        }
        o.MarkDead();
    });
}

void Engine::Destroy(GameObject& object) {
    // The test is on this object's own mark, not on IsAlive: a child of a destroyed parent is
    // already dead but may still be queued, and FlushDestroyed sorts out the nesting.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    MarkDestroyed(object);
    pendingObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    // A component that died with its object is not queued by itself, as the object's turn finishes
    // it.
    if (!component.IsAlive()) return;
    component.MarkDead();
    RefreshRunnable(component);
    SceneChanged();
    routines_.StopOwner(&component);
    pendingComponents_.push_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because UnloadCurrentScene looks at roots alone; the whole tree is
    // kept with it.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

GameObject* Engine::FindByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    for (auto& root : roots_) {
        if (found) break;
        ForEachInTree(*root, [&](GameObject& o) {
            // The tree walk cannot stop early, so the test of `found` keeps the first match in
            // depth-first order.
            if (!found && o.IsAlive() && o.name() == name && (includeInactive || o.activeInHierarchy())) found = &o;
        });
    }
    return found;
}

GameObject* Engine::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    // "A/B/C" splits into root "A" and the rest "B/C"; without a slash the whole path is the
    // root's name.
    const std::string_view first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->IsAlive() && root->name() == first) {
            // The first living root of that name decides, even when it lacks the rest of the path.
            return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Engine::FinishComponent(Component& c) {
    // A component can be reached twice, through its own Destroy and through its object's; the
    // second visit ends here.
    if (c.destroyed_) return;
    c.destroyed_ = true;
    c.MarkDead();
    Forget(c);
    // OnDisable comes before OnDestroy. Delayed calls and routines are cleared after both, which
    // also catches those that the two callbacks add.
    CallDisable(c);
    if (c.created_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    delayedCalls_.Cancel(&c);
    routines_.StopOwner(&c);
}

void Engine::FlushDestroyed() {
    if (pendingObjects_.empty() && pendingComponents_.empty()) return;
    // Freeing waits until the loop below is done, since callbacks of one doomed object may still
    // refer to another.
    std::vector<GameObject*> doomed;
    std::vector<Component*> singles;
    // Destruction calls may destroy more: repeat until nothing new is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto objects = std::exchange(pendingObjects_, {});
        auto components = std::exchange(pendingComponents_, {});
        for (Component* c : components) {
            FinishComponent(*c);
            singles.push_back(c);
        }
        for (GameObject* object : objects) {
            ForEachInTree(*object, [&](GameObject& o) {
                for (auto& c : o.components()) FinishComponent(*c);
            });
            doomed.push_back(object);
        }
    }
    // Queued starts are bare pointers and must go before the components are freed.
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    for (auto* list : {&components_, &updaters_, &lateUpdaters_, &endOfFrameCallers_}) list->Compact();
    // Single components are freed before the objects, because reaching them needs their owner
    // alive.
    for (Component* c : singles) {
        std::erase_if(c->owner_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Free outermost doomed objects only; their doomed descendants go with them.
    std::erase_if(doomed, [](GameObject* o) {
        // With A and its child B both destroyed, B is dropped from the list; otherwise freeing A
        // would leave a dangling pointer to B.
        for (GameObject* a = o->parent_; a; a = a->parent_) {
            if (a->pendingDestroy_) return true;
        }
        return false;
    });
    for (GameObject* object : doomed) {
        std::erase_if(object->Siblings(), [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    }
    SceneChanged();
}

// Takes a built object out again without OnDisable or OnDestroy and frees it at once, not at the
// frame's end.
void Engine::DiscardBuilt(GameObject& object) {
    ForEachInTree(object, [&](GameObject& o) {
        for (auto& c : o.components()) {
            c->destroyed_ = true;
            Forget(*c);
        }
    });
    // May happen inside a pass: the lists keep their gaps until the frame's end.
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    auto& siblings = object.Siblings();
    std::erase_if(siblings, [&](const std::unique_ptr<GameObject>& p) { return p.get() == &object; });
    SceneChanged();
}

void Engine::RunStarts() {
    // Taking the queue first means that a component enabled by an OnStart starts in the next
    // frame.
    auto starting = std::exchange(pendingStart_, {});
    for (Component* c : starting) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->IsAlive() || !c->IsActiveAndEnabled()) {
            continue;  // started when it is enabled again
        }
        // Must be set before RefreshRunnable, which ignores components that have not started. The
        // flag it then writes lets OnUpdate follow in this same frame.
        c->started_ = true;
        RefreshRunnable(*c);
        Guarded(*c, "OnStart", [&] { c->OnStart(); });
    }
}

void Engine::RunUpdates(const ComponentList& callers, void (Component::*call)(), const char* name) {
    // Components added during the pass wait for the next frame; a change to one not called yet
    // shows when the pass reaches it.
    callers.ForEachRunnable([&](Component& c) { Guarded(c, name, [&] { (c.*call)(); }); });
}

void Engine::StepModules(FramePhase phase) {
    // A module may add another while it steps; the newcomer waits for the next phase.
    const size_t count = modules_.size();
    for (size_t i = 0; i < count; ++i) modules_[i]->Step(phase, deltaTime_);
}

void Engine::Step(double deltaTime) {
    // A negative step counts as zero, so the engine's time does not run backwards.
    deltaTime_ = std::max(deltaTime, 0.0);
    time_ += deltaTime_;
    ++frame_;
    StepModules(FramePhase::FrameStart);
    RunStarts();
    StepModules(FramePhase::Input);
    RunUpdates(updaters_, &Component::OnUpdate, "OnUpdate");
    delayedCalls_.Run(time_, frame_);
    routines_.ResumeFrameWaits(time_, frame_);
    StepModules(FramePhase::AfterUpdate);
    RunUpdates(lateUpdaters_, &Component::OnLateUpdate, "OnLateUpdate");
    StepModules(FramePhase::AfterLateUpdate);
    RunUpdates(endOfFrameCallers_, &Component::OnEndOfFrame, "OnEndOfFrame");
    routines_.ResumeEndOfFrame();
    StepModules(FramePhase::EndOfFrame);
    // Comes after every pass and routine of the frame, when no component list is being walked and
    // its gaps can be closed.
    FlushDestroyed();
    routines_.Sweep();
    if (requestedScene_) {
        // The request is cleared before loading, so that a LoadScene made while the new scene is
        // built is kept for the next Step.
        std::string scene = std::move(*requestedScene_);
        requestedScene_.reset();
        UnloadCurrentScene();
        LoadSceneNow(scene);
    }
}

void Engine::SetPaused(bool paused) {
    components_.ForEach([&](Component& c) {
        // Goes to inactive and disabled components as well, as long as they were created and are
        // alive.
        if (c.created_ && c.IsAlive()) Guarded(c, "OnPause", [&] { c.OnPause(paused); });
    });
}

void Engine::LoadScene(std::string name) {
    // A later request in the same frame replaces the earlier one.
    if (!shuttingDown_) requestedScene_ = std::move(name);
}

void Engine::UnloadCurrentScene() {
    const size_t count = modules_.size();
    // Modules hear of the unloading while the scene's objects still exist.
    for (size_t i = 0; i < count; ++i) modules_[i]->OnSceneUnloading();
    for (auto& root : roots_) {
        // Destroy marks and queues without touching roots_, so this loop may call it.
        if (!root->persistent_) Destroy(*root);
    }
    FlushDestroyed();
    routines_.Sweep();
}

void Engine::LoadSceneNow(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    auto text = resources().LoadText(path);
    if (!text) {
        // activeScene_ keeps its old name here, although Step has already unloaded that scene.
        ReportError("scene loader", "scene '" + std::string(name) + "' not found (" + path + ")");
        return;
    }
    // Recorded before the build, so callbacks run by it see the new name; it stays even if the
    // build throws.
    activeScene_ = std::string(name);
    loadedScenes_.push_back(activeScene_);
    try {
        SceneLoader(*this).BuildScene(*text, (resources().Root() / (path + ".json")).string());
    } catch (const std::exception& error) {
        ReportError("scene loader", error.what());
    }
}

void Engine::Shutdown() {
    if (shuttingDown_) return;
    // Set first, so that a LoadScene from a teardown callback is ignored and a second Shutdown
    // does nothing.
    shuttingDown_ = true;
    requestedScene_.reset();
    // Persistent roots go too, unlike in a scene change.
    for (auto& root : roots_) Destroy(*root);
    FlushDestroyed();
    routines_.Sweep();
}

}  // namespace platform
