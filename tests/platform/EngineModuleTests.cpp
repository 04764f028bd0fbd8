#include <gtest/gtest.h>

#include <memory>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Counter : EngineModule {};
struct FastCounter : Counter {};
struct Clockwork : EngineModule {};
// Adds a Clockwork the first time it steps.
struct Spawner : EngineModule {
    Engine* engine = nullptr;
    Clockwork* added = nullptr;
    void Step(FramePhase, double) override {
        if (!added) added = &engine->AddModule(std::make_unique<Clockwork>());
    }
};

class EngineModuleTest : public testsupport::EngineFixture {};

// The lookup by type is asked before and after modules arrive: each answer is the first module
// of that type (or derived from it) present at the time of asking.
TEST_F(EngineModuleTest, LookupByTypeFollowsEveryAddition) {
    EXPECT_EQ(engine().Module<Counter>(), nullptr);
    EXPECT_EQ(engine().Module<Clockwork>(), nullptr);
    FastCounter& fast = engine().AddModule(std::make_unique<FastCounter>());
    EXPECT_EQ(engine().Module<Counter>(), &fast);  // found by its base
    EXPECT_EQ(engine().Module<FastCounter>(), &fast);
    EXPECT_EQ(engine().Module<Clockwork>(), nullptr);
    Counter& plain = engine().AddModule(std::make_unique<Counter>());
    EXPECT_EQ(engine().Module<Counter>(), &fast);  // the earlier one still comes first
    EXPECT_NE(&plain, nullptr);
    Clockwork& clock = engine().AddModule(std::make_unique<Clockwork>());
    EXPECT_EQ(engine().Module<Clockwork>(), &clock);
}

TEST_F(EngineModuleTest, AModuleAddedWhileTheFrameRunsIsFoundAtOnce) {
    Spawner& spawner = engine().AddModule(std::make_unique<Spawner>());
    spawner.engine = &engine();
    EXPECT_EQ(engine().Module<Clockwork>(), nullptr);
    Frames(1);
    ASSERT_NE(spawner.added, nullptr);
    EXPECT_EQ(engine().Module<Clockwork>(), spawner.added);
}

// Each engine answers with its own modules, though the type was asked of another engine before.
TEST_F(EngineModuleTest, AnotherEngineAnswersWithItsOwnModules) {
    Clockwork& mine = engine().AddModule(std::make_unique<Clockwork>());
    EXPECT_EQ(engine().Module<Clockwork>(), &mine);
    EngineServices services;
    services.resources = std::make_unique<Resources>(data_.path());
    Engine other(std::move(services));
    EXPECT_EQ(other.Module<Clockwork>(), nullptr);
    Clockwork& theirs = other.AddModule(std::make_unique<Clockwork>());
    EXPECT_EQ(other.Module<Clockwork>(), &theirs);
    EXPECT_EQ(engine().Module<Clockwork>(), &mine);
}

}  // namespace
