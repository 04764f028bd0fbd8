/*
 * Makes the one copy of the save through the SQLite store's own copy call, under a time-stamped
 * name.
 */
#include "core/SaveCopy.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StampedFileName.h"

namespace Vexel {

void SaveCopy::KeepOnce(std::string_view why) {
    if (kept_) return;
    // Set before the attempt, so a failed copy is not tried again by this object and Path stays
    // empty.
    kept_ = true;
    auto* sqlite = dynamic_cast<platform::SqlitePreferenceStore*>(&store_);
    if (sqlite == nullptr || sqlite->File().empty() || sqlite->File() == ":memory:") return;
    const std::filesystem::path target =
        platform::StampedFileName(sqlite->File(), why, platform::Engine::Current().clock().Now());
    if (!sqlite->CopyTo(target)) return;
    path_ = target;
    platform::Log::Warning("The save as it was found is kept in " + target.string());
}

}  // namespace Vexel
