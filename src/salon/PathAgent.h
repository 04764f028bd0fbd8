/*
 * Walks its game object along waypoints from the path service. OnStart or StartNewPath requests a
 * path, OnPathComplete stores it, and OnUpdate moves one step per frame, then drops the path and
 * calls onReachedCallback once at the end.
 */
#pragma once
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/nav/PathRequest.h"

namespace Vexel {

// Asks the path finder for a path and walks its object along it.
class PathAgent : public platform::Component {
public:
    std::function<void()> onReachedCallback;
    platform::Vec2 destination{};
    // Direction only, of length one while walking; speed is applied separately in OnUpdate.
    platform::Vec2 desiredVelocity{};
    float speed = 2;
    float nextWaypointDistance = 0.1f;
    std::optional<platform::PathResult> path;
    int currentWaypoint = 0;
    bool reachedEndofPath = false;
    bool isPaused = false;

    void StartNewPath(platform::Vec3 newDist);
    void OnPathComplete(const platform::PathResult& p);
    bool IsReachedEndofCurrentPath() const { return reachedEndofPath; }
    void Pause(bool isPause) { isPaused = isPause; }

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Request();
    platform::PathRequest seeker_;
};

}  // namespace Vexel
