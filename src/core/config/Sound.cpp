/*
 * Maps the four JSON names of a Sound row to pointers to its members.
 */
#include "core/config/Sound.h"

namespace Vexel {

std::span<const RowField<Sound>> Sound::Fields() {
    static const RowField<Sound> fields[] = {
        {"ID", &Sound::ID},
        {"Key", &Sound::Key},
        {"Path", &Sound::Path},
        {"Info", &Sound::Info},
    };
    return fields;
}

}  // namespace Vexel
