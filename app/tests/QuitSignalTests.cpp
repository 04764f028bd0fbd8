#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "game/GameSession.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

class QuitSignalTest : public ::testing::TestWithParam<int> {};

// The program runs in real time until the signal; it must leave through its quit path (the
// destruction save and the statistics), not be killed by the signal.
TEST_P(QuitSignalTest, QuitsThroughTheDestructionSave) {
    testsupport::TempDir folder;
    const std::string out = (folder.path() / "out").string();
    const std::string save = (folder.path() / "save").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const char* argv[] = {SALON_BINARY, "--data", SALON_TEST_DATA_DIR, "--save", save.c_str(), "--window", "200x300",
                          "--stats", nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, SALON_BINARY, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // The saved game's file appears when the session opens; the frame loop follows at once.
    const auto store = std::filesystem::path(save) / Vexel::GameSession::SaveFileName;
    for (int i = 0; i < 200 && !std::filesystem::exists(store); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(store));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, GetParam());

    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(out);
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("frames drawn: "), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("peak resident memory: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "Interrupt" : "Terminate"); });

}  // namespace
