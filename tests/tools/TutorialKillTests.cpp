// A player who quits during the tutorial (the game killed outright, no save on the way out)
// starts again from an empty salon; one who quits after it keeps the salon.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "game/GameSession.h"
#include "platform/DateTime.h"
#include "support/PackagedGame.h"
#include "support/TempDir.h"
#include "ui/GuideManager.h"

extern char** environ;

#ifdef SALON_HEADLESS_BINARY
namespace {

using Vexel::GuideManager;

// The runner playing a fresh game's tutorial into a save folder until it holds at a step.
class HeldRunner {
public:
    HeldRunner(const std::string& save, int holdAt) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string hold = std::to_string(holdAt);
        std::vector<std::string> args = {SALON_HEADLESS_BINARY, "--data", SALON_TEST_DATA_DIR, "--save", save,
                                         "--seconds", "100000", "--autoplay", "--seed", "3",
                                         "--hold-tutorial-at", hold};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        errors_ = fdopen(pipeEnds[0], "r");
    }
    ~HeldRunner() {
        Kill();
        if (errors_) fclose(errors_);
    }

    // The first step at or beyond `step` the runner says it reached; -1 if it ended first.
    int WaitForStep(int step) {
        char line[512];
        while (errors_ && fgets(line, sizeof line, errors_)) {
            int reached = -1;
            if (std::sscanf(line, "tutorial step %d", &reached) == 1 && reached >= step) return reached;
        }
        return -1;
    }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        killedBySignal_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid_ = -1;
    }
    bool KilledBySignal() const { return killedBySignal_; }

private:
    pid_t pid_ = -1;
    FILE* errors_ = nullptr;
    bool killedBySignal_ = false;
};

struct Restarted {
    int step;
    bool runGuide;
    int64_t silver;
    int32_t firstChair;
};

// Starts the game again on the save folder, the next morning, and reads what the player finds.
Restarted Restart(const std::filesystem::path& save) {
    Vexel::GameSessionOptions options = testsupport::PackagedGame(3);
    options.saveDir = save;
    options.clockStart = platform::DateTime::FromParts(2026, 1, 2, 9, 0, 0);
    Vexel::GameSession game(std::move(options));
    game.Start();
    const Vexel::BeanManager& beans = *Vexel::BeanManager::Instance();
    Restarted found{GuideManager::Instance()->GuideStep(), GuideManager::Instance()->RunGuide(), beans.GetPlayerSilver(),
                    beans.GetAdornLv(200)};
    game.Quit();
    return found;
}

TEST(TutorialKill, AGameKilledAtAnyStepBeforeTheEndStartsAfreshAndOneKilledAfterItKeepsTheSalon) {
    // Step 10 passes on to 11 within the tap that reaches it, so the hold comes at 11.
    std::map<int, std::unique_ptr<HeldRunner>> runners;
    std::map<int, testsupport::TempDir> saves;
    for (int step = 0; step <= GuideManager::ClosedStep; ++step) {
        if (step == GuideManager::FirstFinishedStep) continue;
        runners[step] = std::make_unique<HeldRunner>(saves[step].path().string(), step);
    }
    for (auto& [step, runner] : runners) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const int reached = runner->WaitForStep(step);
        ASSERT_GE(reached, step) << "the runner ended before the step";
        runner->Kill();
        EXPECT_TRUE(runner->KilledBySignal());
        const Restarted found = Restart(saves[step].path());
        if (step < GuideManager::FirstFinishedStep) {
            EXPECT_LE(reached, step == 10 ? 11 : step);
            EXPECT_TRUE(found.runGuide);
            EXPECT_EQ(found.step, 0);
            EXPECT_EQ(found.silver, 200);
            EXPECT_EQ(found.firstChair, 0);
        } else {
            EXPECT_FALSE(found.runGuide);
            EXPECT_EQ(found.step, GuideManager::FirstFinishedStep);
            // The runner plays on past the tutorial until its kill, and may have upgraded the chair.
            EXPECT_GE(found.firstChair, 1);
        }
    }
}

}  // namespace
#endif
