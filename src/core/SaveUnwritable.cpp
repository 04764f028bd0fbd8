/*
 * Builds the whole message for the player in the base class from the reason and the save's path,
 * and keeps the path apart for File.
 */
#include "core/SaveUnwritable.h"

namespace Vexel {

SaveUnwritable::SaveUnwritable(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("The game cannot save your progress, so it does not start.\n" + reason +
                         "\nThe save is " + file.string() +
                         "\nMake sure that folder can be written and its disk has free space (or choose another "
                         "folder with --save DIR), then start the game again."),
      file_(file) {}

}  // namespace Vexel
