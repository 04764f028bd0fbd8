/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {

TemporaryFolder::TemporaryFolder(std::string_view prefix, const std::filesystem::path& base) {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable string.
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder in " + base.string());
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
