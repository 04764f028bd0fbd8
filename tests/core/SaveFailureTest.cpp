/*
 * Checks what the game does when its save file cannot be written, at the start and during play. At
 * the start, the problem must surface as a SaveUnwritable whose message StartProblem() returns to
 * the tests. During play, the game must go on, log the failure once and store the held-back values
 * as soon as writing works again. Unwritable disks are imitated with file modes and with a limit
 * on file size, and results are read back through a second store opened on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BeanManager.h"
#include "game/GameSession.h"
#include "core/SaveUnwritable.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/FileModesHold.h"
#include "support/FileSizeLimit.h"
#include "support/PackagedGame.h"
#include "support/PlayerStateWorld.h"
#include "support/TempDir.h"

namespace Vexel {
namespace {

namespace fs = std::filesystem;

GameSessionOptions Options(const fs::path& saveDir) {
    GameSessionOptions options = testsupport::PackagedGame(7);
    options.saveDir = saveDir;
    options.clockStart = testsupport::PlayerStateWorld::DefaultStart();
    return options;
}

// Starts a game; the message of the save problem that stopped it, or none.
std::optional<std::string> StartProblem(const fs::path& saveDir) {
    // Building the session and starting it are both inside the try, so a save problem from either
    // one is caught. Any other exception leaves the function and fails the test.
    try {
        GameSession game(Options(saveDir));
        game.Start();
        return std::nullopt;
    } catch (const SaveUnwritable& problem) {
        EXPECT_EQ(problem.File(), saveDir / GameSession::SaveFileName);
        return problem.what();
    }
}

TEST(SaveFailure, AReadOnlySaveFolderOrFileStopsTheStartWithWhatWhereAndWhatToDo) {
    testsupport::TempDir folder;
    const fs::path empty = folder.path() / "empty";
    const fs::path played = folder.path() / "played";
    fs::create_directories(empty);
    // This successful start also creates the folder and the save file whose modes are changed
    // below, so it has to come before them.
    ASSERT_FALSE(StartProblem(played));
    // The execute bit stays set because a folder without it cannot be entered, and the file inside
    // could not even be looked up.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(empty, readOnly);
    fs::permissions(played / GameSession::SaveFileName, fs::perms::owner_read);
    fs::permissions(played, readOnly);
    testsupport::WithFileModesHeld([&] {
        for (const fs::path& save : {empty, played}) {
            const std::optional<std::string> problem = StartProblem(save);
            // A failed ASSERT returns from the lambda only, so the modes below are restored in
            // that case too.
            ASSERT_TRUE(problem) << save << " started without being able to save";
            EXPECT_NE(problem->find("cannot save"), std::string::npos) << *problem;
            EXPECT_NE(problem->find((save / GameSession::SaveFileName).string()), std::string::npos) << *problem;
            EXPECT_NE(problem->find("free space"), std::string::npos) << *problem;
        }
    });
    // Entries can be deleted only from a writable folder, so the modes go back before the
    // temporary folder is cleaned up.
    fs::permissions(empty, fs::perms::owner_all);
    fs::permissions(played, fs::perms::owner_all);
    fs::permissions(played / GameSession::SaveFileName, fs::perms::owner_all);
}

TEST(SaveFailure, AFullDiskAtTheStartStopsTheStart) {
    testsupport::TempDir folder;
    std::optional<std::string> problem;
    {
        // The limit ends with this block, before the checks run; problem is declared outside to
        // outlive it.
        testsupport::FileSizeLimit full(8 * 1024);
        problem = StartProblem(folder.path());
    }
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot save"), std::string::npos) << *problem;
}

TEST(SaveFailure, AFullDiskDuringPlayKeepsTheGameRunningLogsOnceAndLosesNothing) {
    testsupport::TempDir folder;
    GameSession game(Options(folder.path()));
    game.Start();
    for (int i = 0; i < 30; ++i) game.Step();
    BeanManager& beans = *BeanManager::Instance();
    const int64_t silver = beans.GetPlayerSilver();
    platform::LogCapture log;
    {
        // The filler of 8 MiB is 128 times this limit of 64 KiB, so it cannot fit, while small
        // values still may.
        testsupport::FileSizeLimit full(64 * 1024);
        // Something large fills what room is left; the game's own writes come after it.
        game.engine().preferences()->SetString("Filler", std::string(8 << 20, 'x'));
        EXPECT_TRUE(beans.AddPlayerSilver(500));
        EXPECT_TRUE(beans.PayAnd(0, 100, [&] { return beans.AddSpicesNum(DataManager::Instance().GetAllSpices()[0].ID, 1); }));
        game.SetPaused(true);
        game.SetPaused(false);
        for (int i = 0; i < 30; ++i) game.Step();
        EXPECT_EQ(game.engine().ErrorCount(), 0u) << game.engine().LastError();
        // 500 silver came in and 100 went out for the spice, which leaves 400 more than before
        // although the disk is full.
        EXPECT_EQ(beans.GetPlayerSilver(), silver + 400);
        // Writes that fit are stored meanwhile; the file stays whole for any reader.
        auto other = platform::SqlitePreferenceStore::Open(folder.path() / GameSession::SaveFileName);
        EXPECT_FALSE(other->DamagedCopy());
        EXPECT_FALSE(other->HasKey("Filler"));
    }
    size_t failures = 0;
    // Each search resumes one character after the last hit, so this counts every "Cannot " in the
    // log. One is expected however many writes failed.
    for (size_t at = log.Text().find("Cannot "); at != std::string::npos; at = log.Text().find("Cannot ", at + 1)) ++failures;
    EXPECT_EQ(failures, 1u) << log.Text();
    // This first change after the limit is lifted must bring the earlier ones to disk with it: the
    // file then holds 500 - 100 + 1 = 401 more silver, the filler and the bought spice.
    EXPECT_TRUE(beans.AddPlayerSilver(1));
    auto reopened = platform::SqlitePreferenceStore::Open(folder.path() / GameSession::SaveFileName);
    EXPECT_EQ(reopened->GetString("PlayerSilver"), std::to_string(silver + 401));
    EXPECT_EQ(reopened->GetString("Filler").size(), size_t(8 << 20));
    const std::string spice = std::to_string(DataManager::Instance().GetAllSpices()[0].ID);
    EXPECT_EQ(nlohmann::json::parse(reopened->GetString("Spices")).at(spice).at("num"), 1);
}

}  // namespace
}  // namespace Vexel
