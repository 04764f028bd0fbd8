#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/PathRequest.h"

namespace platform {

// Answers path requests in request order, after the per-frame calls of the frame they were
// made in (requests from later in a frame wait for the next one). A result never arrives
// inside Request itself, so a caller may store the returned hold and set up its state after
// asking. The floor is the active NavMesh of the scene.
class PathService : public EngineModule {
public:
    using Callback = std::function<void(const PathResult&)>;

    // The floor paths are searched on; none (or an empty floor) gives error results.
    void SetGraph(std::shared_ptr<const NavGraph> graph) { graph_ = std::move(graph); }
    const NavGraph* Graph() const { return graph_.get(); }

    [[nodiscard]] PathRequest Request(Vec3 start, Vec3 goal, Callback callback);
    // Delivers every request made before this call; requests made by the callbacks wait
    // for the next delivery.
    void Deliver();
    size_t PendingCount() const;

    void Step(FramePhase phase, double deltaTime) override;
    // Requests of the old scene are dropped unanswered.
    void OnSceneUnloading() override;

private:
    std::shared_ptr<const NavGraph> graph_;
    std::deque<std::shared_ptr<PathRequest::Job>> jobs_;
};

}  // namespace platform
