#include "platform/nav/PathService.h"

#include <algorithm>

namespace platform {

PathRequest PathService::Request(Vec3 start, Vec3 goal, Callback callback) {
    auto job = std::make_shared<PathRequest::Job>(PathRequest::Job{start, goal, std::move(callback)});
    jobs_.push_back(job);
    return PathRequest(job);
}

void PathService::Deliver() {
    std::deque<std::shared_ptr<PathRequest::Job>> due;
    due.swap(jobs_);
    for (const std::shared_ptr<PathRequest::Job>& job : due) {
        // Taken out before the call: the request counts as answered, and a cancel from
        // inside the callback cannot destroy the function while it runs.
        Callback callback = std::move(job->callback);
        job->callback = nullptr;
        if (!callback) continue;
        callback(graph_ ? graph_->FindPath(job->start, job->goal) : PathResult{true, {}});
    }
}

void PathService::Step(FramePhase phase, double) {
    if (phase == FramePhase::AfterUpdate) Deliver();
}

void PathService::OnSceneUnloading() { jobs_.clear(); }

size_t PathService::PendingCount() const {
    return size_t(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return bool(job->callback); }));
}

}  // namespace platform
