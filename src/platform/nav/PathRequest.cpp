/*
 * Keeps only a weak reference to the queued job, so a freed job and an emptied callback both read
 * as no longer pending.
 */
#include "platform/nav/PathRequest.h"

namespace platform {

PathRequest::~PathRequest() { Cancel(); }

PathRequest::PathRequest(PathRequest&& other) noexcept : job_(std::move(other.job_)) { other.job_.reset(); }

PathRequest& PathRequest::operator=(PathRequest&& other) noexcept {
    if (this != &other) {
        Cancel();
        job_ = std::move(other.job_);
        other.job_.reset();
    }
    return *this;
}

void PathRequest::Cancel() {
    // The job stays queued; delivery skips it for its empty callback.
    if (std::shared_ptr<Job> job = job_.lock()) job->callback = nullptr;
    job_.reset();
}

bool PathRequest::Pending() const {
    std::shared_ptr<Job> job = job_.lock();
    return job && job->callback;
}

}  // namespace platform
