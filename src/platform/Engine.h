#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/ComponentList.h"
#include "platform/ComponentRegistry.h"
#include "platform/DelayedCalls.h"
#include "platform/Device.h"
#include "platform/EngineModule.h"
#include "platform/PreferenceStore.h"
#include "platform/GameObject.h"
#include "platform/RandomSource.h"
#include "platform/Resources.h"
#include "platform/RoutineRunner.h"

namespace platform {


// Everything the engine needs from its host: where the content is, and the injectable services.
struct EngineServices {
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<PreferenceStore> preferences;
    DeviceInfo device;
};

// Owns the scene tree, runs frames and holds the services. One engine is current at a time;
// game code reaches it through Engine::Current().
class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `deltaTime` seconds of game time.
    void Step(double deltaTime);
    // Application pause (true) or resume (false), delivered to every created component.
    void SetPaused(bool paused);
    // Destroys every object, the kept ones too, running their destruction calls (quitting).
    void Shutdown();

    double Time() const { return time_; }
    float DeltaTime() const { return float(deltaTime_); }
    uint64_t FrameCount() const { return frame_; }

    // Services.
    Resources& resources() const { return *services_.resources; }
    Clock& clock() const { return *services_.clock; }
    // Returns the clock it replaces, so a new clock may build on the old one.
    std::unique_ptr<Clock> SetClock(std::unique_ptr<Clock> clock) {
        std::swap(services_.clock, clock);
        return clock;
    }
    RandomSource& random() const { return *services_.random; }
    PreferenceStore* preferences() const { return services_.preferences.get(); }
    const DeviceInfo& device() const { return services_.device; }
    DeviceInfo& device() { return services_.device; }
    ComponentRegistry& registry() { return registry_; }

    // Modules: engine services stepped at fixed points of the frame, found by type.
    template <class T>
    T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        modules_.push_back(std::move(module));
        foundModules_.clear();
        return ref;
    }
    // The first module that is a T. Asked many times a frame, so the answer per type is kept
    // until a module is added.
    template <class T>
    T* Module() const {
        const size_t slot = ModuleSlot<T>();
        if (slot >= foundModules_.size()) foundModules_.resize(slot + 1);
        auto& found = foundModules_[slot];
        if (!found) {
            found = nullptr;
            for (auto& m : modules_) {
                if (auto* typed = dynamic_cast<T*>(m.get())) {
                    found = typed;
                    break;
                }
            }
        }
        return static_cast<T*>(*found);
    }

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Instantiates a template under `parent` (scale 1, local position 0 unless the template says
    // otherwise). Every component of the copy is created at once, active or not.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view prefabPath, GameObject* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    // Object at a slash path whose first segment names a root object.
    GameObject* FindPath(std::string_view path) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& root : roots_) {
            if (root->IsAlive()) root->CollectComponentsInChildren(found, includeInactive);
        }
        return found;
    }

    // Scenes: a load requested during a frame happens at its end; the objects kept across loads stay.
    void LoadScene(std::string name);
    // Loads a scene at once (between frames; the host's first scene).
    void LoadSceneNow(std::string_view name);
    const std::string& ActiveScene() const { return activeScene_; }
    const std::vector<std::string>& LoadedScenes() const { return loadedScenes_; }

    // Failures of lifecycle calls are logged and counted; the frame goes on.
    size_t ErrorCount() const { return errorCount_; }
    const std::string& LastError() const { return lastError_; }
    void ReportError(std::string_view where, std::string_view what);

    // Changes whenever the shape of the scene does: objects made, moved, reordered, activated,
    // deactivated or destroyed; components attached, enabled, disabled or destroyed. Passes that
    // order the scene may keep what they worked out while it stays the same.
    uint64_t SceneVersion() const { return sceneVersion_; }

    // Internal interfaces used by GameObject, Component and the scene loader.
    void SceneChanged() { ++sceneVersion_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineRunner& routines() { return routines_; }
    void OnComponentAttached(Component& component);
    void OnActivityChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Component& component);
    // Brings the component's entries in the per-frame lists up to date after its start, its
    // enabled flag, its object's activity or its liveness changed.
    void RefreshRunnable(Component& component);
    void ActivateTree(GameObject& root, bool createInactive);
    GameObject& AdoptRoot(std::unique_ptr<GameObject> object);
    // Frees a tree that failed to build, without any lifecycle call.
    void DiscardBuilt(GameObject& object);
    // While held, attached components wait for their lifecycle calls (trees being built from data).
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
        ~BuildScope() { --engine_.buildDepth_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class GameObject;
    static size_t NextModuleSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class T>
    static size_t ModuleSlot() {
        static const size_t slot = NextModuleSlot();
        return slot;
    }
    template <class F>
    void Guarded(Component& component, const char* call, F&& f);
    void CallCreate(Component& c);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void RunStarts();
    void RunUpdates(const ComponentList& callers, void (Component::*call)(), const char* name);
    // Takes a component finished or discarded out of the lists of live ones.
    void Forget(Component& c);
    // Calls `f` on each per-frame list the component's type is in.
    template <class F>
    void ForEachFrameList(const Component& c, F&& f);
    void StepModules(FramePhase phase);
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void FinishComponent(Component& c);
    void UnloadCurrentScene();

    EngineServices services_;
    ComponentRegistry registry_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    mutable std::vector<std::optional<void*>> foundModules_;  // by ModuleSlot: looked up, and what was found
    std::vector<std::unique_ptr<GameObject>> roots_;
    ComponentList components_;  // every live component in creation order
    // The live components that override each per-frame call, in creation order.
    ComponentList updaters_;
    ComponentList lateUpdaters_;
    ComponentList endOfFrameCallers_;
    uint64_t nextSerial_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    DelayedCalls delayedCalls_;
    RoutineRunner routines_;
    std::optional<std::string> requestedScene_;
    std::string activeScene_;
    std::vector<std::string> loadedScenes_;
    double time_ = 0;
    double deltaTime_ = 0;
    uint64_t frame_ = 0;
    uint64_t sceneVersion_ = 0;
    int buildDepth_ = 0;
    size_t errorCount_ = 0;
    std::string lastError_;
    bool shuttingDown_ = false;
};

}  // namespace platform
