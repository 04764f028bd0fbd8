#pragma once

namespace desktop {

// SDL with its video, event, font and image parts, for the lifetime of the object. Throws when the
// window system cannot be reached. Sound is opened separately, since it may be missing.
class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace desktop
