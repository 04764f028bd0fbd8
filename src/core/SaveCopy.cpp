#include "core/SaveCopy.h"

#include <ctime>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace Vexel {
namespace {

std::filesystem::path CopyName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += ".unreadable-";
    base += stamp;
    std::filesystem::path name = base;
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

}  // namespace

void SaveCopy::KeepOnce() {
    if (kept_) return;
    kept_ = true;
    auto* sqlite = dynamic_cast<platform::SqlitePreferenceStore*>(&store_);
    if (sqlite == nullptr || sqlite->File().empty() || sqlite->File() == ":memory:") return;
    std::filesystem::path target = CopyName(sqlite->File());
    if (!sqlite->CopyTo(target)) return;
    path_ = target;
    platform::Log::Warning("The save as it was found is kept in " + target.string());
}

}  // namespace Vexel
