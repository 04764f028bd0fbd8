#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "platform/Math.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/PathRequest.h"

namespace platform {

// Answers path requests on the next step, on the caller's thread, in request order.
// A result never arrives inside Request itself, so a caller may store the returned hold
// and set up its state after asking.
class PathService {
public:
    using Callback = std::function<void(const PathResult&)>;

    // The floor paths are searched on; none (or an empty floor) gives error results.
    void SetGraph(std::shared_ptr<const NavGraph> graph) { graph_ = std::move(graph); }
    const NavGraph* Graph() const { return graph_.get(); }

    [[nodiscard]] PathRequest Request(Vec3 start, Vec3 goal, Callback callback);
    // Delivers every request made before this call; requests made by the callbacks wait
    // for the next step.
    void Step();
    size_t PendingCount() const;

private:
    std::shared_ptr<const NavGraph> graph_;
    std::deque<std::shared_ptr<PathRequest::Job>> jobs_;
};

}  // namespace platform
