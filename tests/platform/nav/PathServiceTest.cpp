/*
 * Drives the path service by hand, without an engine, to pin down when callbacks run. Request only
 * queues work and returns a hold; Deliver answers what is queued, in order, through the callbacks.
 * A request lives as long as its hold does, so the tests keep each hold in a named variable unless
 * losing it is the point. The fixture's callbacks append to shared lists, which the tests compare
 * after each delivery.
 */
#include "platform/nav/PathService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

class PathServiceTest : public testing::Test {
protected:
    PathServiceTest() {
        service.SetGraph(std::make_shared<NavGraph>(std::vector<std::vector<Vec2>>{
            {{0, 0}, {2, 0}, {2, 10}, {0, 10}}, {{2, 8}, {10, 8}, {10, 10}, {2, 10}}}));
    }

    // Makes a callback that notes its name and result, so that delivered[i] and results[i] belong
    // to the same answer.
    PathService::Callback Record(std::string name) {
        return [this, name](const PathResult& result) {
            delivered.push_back(name);
            results.push_back(result);
        };
    }

    PathService service;
    std::vector<std::string> delivered;
    std::vector<PathResult> results;
};

TEST_F(PathServiceTest, DeliversOnTheNextDeliveryNeverInsideTheRequest) {
    PathRequest request = service.Request({1, 1}, {9, 9}, Record("a"));
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(request.Pending());
    service.Deliver();
    ASSERT_EQ(delivered, std::vector<std::string>{"a"});
    // The delivered path must equal a direct search of the same graph between the same points.
    EXPECT_EQ(results[0].waypoints, service.Graph()->FindPath({1, 1}, {9, 9}).waypoints);
    EXPECT_FALSE(request.Pending());
    service.Deliver();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(PathServiceTest, DeliversInRequestOrder) {
    PathRequest a = service.Request({1, 1}, {1, 2}, Record("a"));
    // The longer path sits between two short ones, so an order by length or by area would show.
    PathRequest b = service.Request({1, 1}, {9, 9}, Record("b"));
    PathRequest c = service.Request({1, 1}, {1, 3}, Record("c"));
    service.Deliver();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PathServiceTest, CancelledOrDroppedRequestsNeverCallBack) {
    PathRequest cancelled = service.Request({1, 1}, {9, 9}, Record("cancelled"));
    cancelled.Cancel();
    { PathRequest dropped = service.Request({1, 1}, {9, 9}, Record("dropped")); }
    PathRequest replaced = service.Request({1, 1}, {9, 9}, Record("replaced"));
    // Assigning over a hold drops the request it held, so of the four made here only this one is
    // still pending.
    replaced = service.Request({1, 1}, {9, 9}, Record("replacement"));
    EXPECT_FALSE(cancelled.Pending());
    EXPECT_EQ(service.PendingCount(), 1u);
    service.Deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"replacement"});
}

TEST_F(PathServiceTest, CancelFromAnEarlierCallbackStopsALaterOneOfTheSameDelivery) {
    // Declared ahead of the first request because that callback captures it by reference; it is
    // filled in below, before Deliver runs.
    PathRequest later;
    PathRequest first = service.Request({1, 1}, {9, 9}, [&](const PathResult&) {
        delivered.push_back("first");
        later.Cancel();
    });
    later = service.Request({1, 1}, {9, 9}, Record("later"));
    service.Deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
}

TEST_F(PathServiceTest, RequestFromACallbackWaitsForTheFollowingDelivery) {
    PathRequest again;
    PathRequest first = service.Request({1, 1}, {9, 9}, [&](const PathResult&) {
        delivered.push_back("first");
        // Queued while a delivery is running. It must not join that delivery, or a callback that
        // keeps asking could hold Deliver in a loop.
        again = service.Request({9, 9}, {1, 1}, Record("again"));
    });
    service.Deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
    service.Deliver();
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "again"}));
}

TEST_F(PathServiceTest, UnreachableOrNoFloorStillAnswersWithAnError) {
    // Two unit squares with a gap from x = 1 to x = 5: both ends of the first request lie on a
    // floor, but nothing joins them.
    service.SetGraph(std::make_shared<NavGraph>(std::vector<std::vector<Vec2>>{
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{5, 0}, {6, 0}, {6, 1}, {5, 1}}}));
    PathRequest unreachable = service.Request({0.5f, 0.5f}, {5.5f, 0.5f}, Record("unreachable"));
    service.Deliver();
    // The first answer is already out, so only the second request meets the missing graph.
    service.SetGraph(nullptr);
    PathRequest noFloor = service.Request({0, 0}, {1, 1}, Record("no floor"));
    service.Deliver();
    ASSERT_EQ(delivered, (std::vector<std::string>{"unreachable", "no floor"}));
    EXPECT_TRUE(results[0].error);
    EXPECT_TRUE(results[1].error);
}

// A hold must notice that its service is gone: it then reads as not pending, and Cancel does
// nothing harmful.
TEST(PathRequest, HoldMayOutliveItsService) {
    PathRequest request;
    {
        PathService service;
        request = service.Request({0, 0}, {1, 1}, [](const PathResult&) {});
    }
    EXPECT_FALSE(request.Pending());
    request.Cancel();
}

}  // namespace
}  // namespace platform
