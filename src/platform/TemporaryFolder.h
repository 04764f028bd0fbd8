#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// A new folder of its own under `base`, removed with everything in it when the object goes away.
class TemporaryFolder {
public:
    // Named `prefix` followed by six random characters. Throws std::runtime_error when it cannot be made.
    explicit TemporaryFolder(std::string_view prefix,
                             const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
