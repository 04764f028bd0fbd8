#pragma once
#include <functional>
#include <memory>

#include "platform/Math.h"
#include "platform/nav/PathResult.h"

namespace platform {

class PathService;

// The caller's hold on a pending path request. Cancelling, or dropping the hold, stops the
// callback from ever running; the hold may outlive the service.
class PathRequest {
public:
    PathRequest() = default;
    ~PathRequest();
    PathRequest(PathRequest&& other) noexcept;
    PathRequest& operator=(PathRequest&& other) noexcept;
    PathRequest(const PathRequest&) = delete;
    PathRequest& operator=(const PathRequest&) = delete;

    void Cancel();
    // True until the result has been delivered or the request cancelled.
    bool Pending() const;

private:
    friend class PathService;
    struct Job {
        Vec3 start;
        Vec3 goal;
        std::function<void(const PathResult&)> callback;
    };
    explicit PathRequest(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    std::weak_ptr<Job> job_;
};

}  // namespace platform
