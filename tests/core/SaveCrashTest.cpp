#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <random>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace Vexel {
namespace {

constexpr int64_t kStartSilver = 1'000'000'000'000;
constexpr int64_t kPrice = 7;

// The player state over the save file with two small tables: one product and one spice.
class SmallGame {
public:
    explicit SmallGame(const std::filesystem::path& file) {
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(SALON_TEST_DATA_DIR);
        services.clock = std::make_unique<platform::ManualClock>(platform::DateTime::FromParts(2026, 3, 7, 10));
        services.random = std::make_unique<platform::RandomSource>(5);
        services.preferences = platform::SqlitePreferenceStore::Open(file);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        data_ = std::make_unique<DataManager>([](const std::string& path) -> std::optional<std::string> {
            if (path == "Datas/Product") return R"([{"ID":1,"Group":1,"Level":1,"PrayOdd":100}])";
            if (path == "Datas/Spices") return R"([{"ID":0,"Odd":100}])";
            return "[]";
        });
        DataManager::Services tableServices;
        tableServices.playerLoginDays = [] { return BeanManager::Instance()->GetPlayerLoginDays(); };
        data_->SetServices(tableServices);
        beans_ = std::make_unique<BeanManager>(*engine_->preferences());
    }

    BeanManager& beans() { return *beans_; }
    int64_t Received() { return beans_->GetBagBeanNum(1, 1) + beans_->GetSpicesNum(0); }

private:
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<DataManager> data_;
    std::unique_ptr<BeanManager> beans_;
};

// Pays for a bag unit or a spice, turn about, until the process is killed; tells `ready` once loaded.
[[noreturn]] void PayForever(const std::filesystem::path& file, int ready) {
    platform::Log::SetEchoToStderr(false);
    SmallGame game(file);
    BeanManager& beans = game.beans();
    const char loaded = 1;
    (void)!write(ready, &loaded, 1);
    for (uint64_t turn = 0;; ++turn) {
        if (turn % 2 == 0) beans.PayAnd(0, kPrice, [&] { return beans.AddBagBeanNum(1, 1, 1, 1); });
        else beans.PayAnd(0, kPrice, [&] { return beans.AddSpicesNum(0, 1); });
    }
}

TEST(SaveCrash, AKilledGameNeverKeepsSilverSpentWithoutWhatItBought) {
    // The kills crash the process, not the machine: a folder in memory keeps each load's flush cheap.
    testsupport::TempDir folder(std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    const auto file = folder.path() / "preferences.sqlite";
    {
        SmallGame game(file);
        game.beans().Currency.SetPlayerSilver(kStartSilver);
        game.beans().GetBagBean(1, 1).MaxNum = 2'000'000'000;
        game.beans().SaveBean();
    }
    std::mt19937 random(11);
    int64_t received = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PayForever(file, ready[1]);
        close(ready[1]);
        // Most kills land in the paying loop; every fourth one anywhere, the load's own save included.
        if (kill % 4 != 0) {
            char loaded = 0;
            ASSERT_EQ(read(ready[0], &loaded, 1), 1);
        }
        close(ready[0]);
        usleep(useconds_t(std::uniform_int_distribution<int>(0, 4000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the paying loop ended by itself";

        platform::LogCapture log;
        SmallGame reopened(file);
        received = reopened.Received();
        ASSERT_EQ(kStartSilver - reopened.beans().GetPlayerSilver(), kPrice * received) << "after kill " << kill;
        ASSERT_FALSE(log.Contains("cannot be read")) << log.Text();
    }
    EXPECT_GT(received, 200);  // the loop got going between the kills
}

}  // namespace
}  // namespace Vexel
