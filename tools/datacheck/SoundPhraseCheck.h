#pragma once
#include <filesystem>

#include "Report.h"
#include "Tables.h"

namespace Vexel::datacheck {

// Every sound the game plays is rendered at build time from a phrase of ours
// (data/<clip path>.phrase.json): each clip of the Sound table and of the sound manifest
// (Sounds/clips.json) needs one that loads, as long as the length the manifest declares, which is
// the length the game times the clip by when no rendered file is there.
void CheckSoundPhrases(const std::filesystem::path& data, const Tables& tables, Problems& problems);

}  // namespace Vexel::datacheck
