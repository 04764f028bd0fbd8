#pragma once
#include <filesystem>

#include "platform/TemporaryFolder.h"

namespace testsupport {

// A temporary folder removed with everything in it when the object goes away.
class TempDir : public platform::TemporaryFolder {
public:
    explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : TemporaryFolder("salon-test", base) {}
};

}  // namespace testsupport
