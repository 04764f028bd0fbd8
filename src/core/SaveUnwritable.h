#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vexel {

// The game cannot write its save, so it does not run: the message tells the player what failed,
// where the save is and what to do about it.
class SaveUnwritable : public std::runtime_error {
public:
    SaveUnwritable(const std::filesystem::path& file, const std::string& reason);

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace Vexel
