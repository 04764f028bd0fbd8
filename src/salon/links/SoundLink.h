#pragma once
#include <string>

#include "salon/links/LinkSlot.h"

namespace Vexel {

// What the salon asks of the sound manager. Until it installs itself the salon is silent.
class SoundLink : public LinkSlot<SoundLink> {
public:
    virtual ~SoundLink() = default;
    // Plays the effect of a sound key ("BtnClick", "Silver", ...).
    virtual void PlaySound(const std::string& key) {}
};

}  // namespace Vexel
