#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>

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

// Pays for a bag unit or a spice, turn about, until the process is killed; reports to `reports`
// once loaded and after each payment.
[[noreturn]] void PayForever(const std::filesystem::path& file, int reports) {
    platform::Log::SetEchoToStderr(false);
    SmallGame game(file);
    BeanManager& beans = game.beans();
    const char loaded = 'L';
    (void)!write(reports, &loaded, 1);
    for (uint64_t turn = 0;; ++turn) {
        if (turn % 2 == 0) beans.PayAnd(0, kPrice, [&] { return beans.AddBagBeanNum(1, 1, 1, 1); });
        else beans.PayAnd(0, kPrice, [&] { return beans.AddSpicesNum(0, 1); });
        const char paid = 'P';
        (void)!write(reports, &paid, 1);
    }
}

// Waits for `count` reports; false when the child ended first.
bool AwaitReports(int reports, int count) {
    for (char report = 0; count > 0; --count)
        if (read(reports, &report, 1) != 1) return false;
    return true;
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
    int64_t received = 0;
    int64_t reported = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PayForever(file, reports[1]);
        close(reports[1]);
        // Most kills land in the paying loop, after a number of payments that varies from kill to
        // kill; every fourth one comes at once, during the start-up and the load's own save.
        const int payments = kill % 4 == 0 ? 0 : 1 + kill % 13;
        if (kill % 4 != 0) {
            ASSERT_TRUE(AwaitReports(reports[0], 1 + payments)) << "the paying loop ended by itself";
        }
        reported += payments;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        close(reports[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the paying loop ended by itself";

        platform::LogCapture log;
        SmallGame reopened(file);
        received = reopened.Received();
        ASSERT_EQ(kStartSilver - reopened.beans().GetPlayerSilver(), kPrice * received) << "after kill " << kill;
        // Every payment reported was stored before its report.
        ASSERT_GE(received, reported) << "after kill " << kill;
        ASSERT_FALSE(log.Contains("cannot be read")) << log.Text();
    }
}

}  // namespace
}  // namespace Vexel
