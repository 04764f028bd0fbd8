#pragma once
#include <memory>

namespace platform {

class Engine;

// Shared liveness record of one engine object. Destroying the object clears `alive` at once;
// the record itself outlives the object for as long as any handle refers to it.
struct Liveness {
    bool alive = true;
};

// Base of everything a handle can point at (game objects and components).
class Trackable {
public:
    Trackable() : liveness_(std::make_shared<Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { liveness_->alive = false; }

    bool IsAlive() const { return liveness_->alive; }
    std::weak_ptr<const Liveness> Watch() const { return liveness_; }

private:
    friend class Engine;
    void MarkDead() { liveness_->alive = false; }

    std::shared_ptr<Liveness> liveness_;
};

// A weak reference to an engine object: reads as none as soon as the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            object_ = object;
            watch_ = static_cast<const Trackable*>(object)->Watch();
            liveness_ = watch_.lock().get();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        // The record lives while its count does; reading the count takes no atomic reference,
        // which matters here: handles are read many times a frame (the engine is single-threaded).
        return !watch_.expired() && liveness_->alive ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when both refer to the same object (dead or alive).
    bool SameAs(const Handle& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Handle(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const Liveness> watch_;
    const Liveness* liveness_ = nullptr;  // read only while watch_ has not expired
};

}  // namespace platform
