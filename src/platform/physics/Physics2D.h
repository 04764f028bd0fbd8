#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/physics/Shape2D.h"

namespace platform {

class Collider2D;
class Engine;

// The 2D colliders of the engine: overlap queries, and trigger contacts between a trigger and
// any other collider of another object, updated once per frame after the late per-frame calls.
// Enter, stay and exit go to the TriggerReceiver components of both objects (enabled or not, so a
// contact can enable a behaviour): exits first, then enters and stays, each by the creation order
// of the two colliders. A collider that starts to take part while it already overlaps (enabled,
// activated, created) gets an enter; one that stops (disabled, deactivated, destroyed) gives an
// exit, a destroyed one at the latest when it is freed.
class Physics2D : public EngineModule {
public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}
    // The engine's physics; the module is added on the first call.
    static Physics2D& Of(Engine& engine);

    // Colliders taking part that contain the point / touch the circle, in creation order.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point) const;
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius) const;

    void UpdateContacts();
    void Step(FramePhase phase, double deltaTime) override;

    // Called by the colliders when they are created and destroyed, and when a created one
    // becomes a trigger or stops being one.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void TriggerChanged(Collider2D& collider);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Contact {
        Collider2D* a;
        Collider2D* b;
    };
    enum class Kind { Enter, Stay, Exit };
    void Deliver(Kind kind, Collider2D& self, Collider2D& other);
    void DeliverBoth(Kind kind, const Contact& contact);
    // The pairs (by index in taking_, lower first, in ascending order) of colliders taking part
    // whose outlines touch, at least one of them a trigger and the two on different objects.
    const std::vector<std::pair<size_t, size_t>>& TouchingPairs();
    bool AnyTriggerSimulated() const;

    Engine& engine_;
    std::vector<Collider2D*> colliders_;  // creation order
    // The triggers among them, in creation order: with none taking part there are no contacts,
    // and the others are not visited at all, however many coins lie on the floor.
    std::vector<Collider2D*> triggers_;
    // This frame's simulated colliders and the sweep's working lists; kept so that their room
    // is not allocated again every frame.
    std::vector<Collider2D*> taking_;
    std::vector<Shape2D> shapes_;                  // of taking_, by index
    std::vector<std::pair<float, size_t>> sweep_;  // left edge and index, sorted
    std::vector<size_t> openTriggers_, openOthers_;
    std::vector<std::pair<size_t, size_t>> pairs_;
    std::map<PairKey, Contact> contacts_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
