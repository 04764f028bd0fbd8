#include "salon/PathAgent.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "platform/nav/PathService.h"

namespace Vexel {

void PathAgent::LoadFields(platform::FieldReader& fields) {
    fields.Read("destination", destination);
    fields.Read("speed", speed);
    fields.Read("nextWaypointDistance", nextWaypointDistance);
}

void PathAgent::OnStart() { Request(); }

void PathAgent::StartNewPath(platform::Vec3 newDist) {
    destination = newDist.xy();
    // The old path is dropped at once, so its end can never run the arrival action meant for
    // the new goal.
    path.reset();
    currentWaypoint = 0;
    Request();
}

void PathAgent::Request() {
    auto* paths = engine().Module<platform::PathService>();
    if (!paths) throw std::logic_error("walking needs the path service");
    const platform::Vec3 start = transform().position();
    seeker_ = paths->Request(start, platform::Vec3(destination, 0),
                             [this](const platform::PathResult& result) { OnPathComplete(result); });
}

void PathAgent::OnPathComplete(const platform::PathResult& p) {
    if (p.error || p.waypoints.empty()) {
        // An unreachable goal must not strand the walker (a seat or the exit would wait for it for
        // ever): it walks straight to the goal instead.
        platform::Log::Warning("no path to (" + std::to_string(destination.x) + ", " + std::to_string(destination.y) +
                               ") for '" + gameObject().Path() + "'; walking straight there");
        path = platform::PathResult{false, {transform().position(), platform::Vec3(destination, 0)}};
    } else {
        path = p;
    }
    currentWaypoint = 0;
}

void PathAgent::OnUpdate() {
    if (isPaused) {
        desiredVelocity = {};
        return;
    }
    if (!path) return;
    if (currentWaypoint < int(path->waypoints.size())) {
        reachedEndofPath = false;
        const platform::Vec3 position = transform().position();
        const platform::Vec2 toWaypoint = path->waypoints[size_t(currentWaypoint)].xy() - position.xy();
        const float distance = toWaypoint.Length();
        desiredVelocity = toWaypoint.Normalized();
        if (distance < nextWaypointDistance) ++currentWaypoint;
        // The step stops at the waypoint: a long frame or a fast walker must not circle it.
        const float step = std::min(speed * engine().DeltaTime(), distance);
        const platform::Vec2 moved = position.xy() + desiredVelocity * step;
        transform().SetPosition({moved.x, moved.y, position.z});
        return;
    }
    if (!reachedEndofPath) {
        reachedEndofPath = true;
        path.reset();
        currentWaypoint = 0;
        desiredVelocity = {};
        if (onReachedCallback) {
            auto arrived = onReachedCallback;  // the callback may set a new destination
            arrived();
        }
        return;
    }
    desiredVelocity = {};
}

}  // namespace Vexel
