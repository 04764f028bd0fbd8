#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Handle.h"
#include "platform/Routine.h"

namespace platform {

class Engine;
class FieldReader;
class GameObject;
class Transform;

// Base of every behaviour attached to a game object. The engine calls, in this order of
// meaning: OnCreate (once; inside Instantiate or at scene load, or at the first activation of an
// object that started inactive), OnEnable, OnStart (once, before the first frame, never inside the
// call that created it), then every frame OnUpdate, OnLateUpdate and OnEndOfFrame, OnPause on
// application pause and resume, OnDisable, and OnDestroy at the end of the frame the component
// or its object was destroyed in.
class Component : public Trackable {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Created() const { return created_; }
    bool Started() const { return started_; }

    // Values set on the scene object or template (scene data). Unknown fields are reported.
    virtual void LoadFields(FieldReader& fields) {}

    // Delayed and repeating calls, kept per component under a name. Several pending calls of one
    // name may coexist. A delay of 0 or less runs at the next frame, never inside this call.
    // They survive deactivation and end with the component.
    void Invoke(std::string name, double delay, std::function<void()> call);
    void InvokeRepeating(std::string name, double delay, double period, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    size_t PendingInvokes(std::string_view name) const;

    // Routines run until they end, are stopped, the component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Messages by name sent to every component of one object (GameObject::SendMessage).
    void OnMessage(std::string name, std::function<void(const std::any&)> handler);
    bool ReceiveMessage(std::string_view name, const std::any& argument);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnPause(bool paused) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The per-frame calls a component type overrides; the engine visits a component only in
    // those passes. Set by GameObject::AddComponent.
    enum FrameCall : uint8_t { UpdateCall = 1, LateUpdateCall = 2, EndOfFrameCall = 4 };
    template <class T>
    static constexpr uint8_t FrameCallsOf() {
        uint8_t calls = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) calls |= UpdateCall;
        if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) calls |= LateUpdateCall;
        if constexpr (!std::is_same_v<decltype(&T::OnEndOfFrame), void (Component::*)()>) calls |= EndOfFrameCall;
        return calls;
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    uint8_t frameCalls_ = UpdateCall | LateUpdateCall | EndOfFrameCall;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and OnDisable still due
    bool destroyed_ = false;
    uint64_t serial_ = 0;  // creation order, the key of its entries in the engine's lists
    std::map<std::string, std::function<void(const std::any&)>, std::less<>> messageHandlers_;
};

}  // namespace platform
