#pragma once
#include <cstdint>

#include "game/GameSession.h"

namespace testsupport {

// Options of a game run on the packaged content of data/, repeatable through its seed.
inline Vexel::GameSessionOptions PackagedGame(uint64_t seed) {
    Vexel::GameSessionOptions options;
    options.dataDir = SALON_TEST_DATA_DIR;
    options.seed = seed;
    return options;
}

}  // namespace testsupport
