#pragma once
#include "platform/Resources.h"

namespace desktop {

// Where the game's sound goes: one music track and any number of effects, by clip. A clip that
// the package does not ship (no sound file) plays as silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayMusic(const platform::AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const platform::AudioClip& clip, float volume) = 0;
    // Whether any sound is playing now.
    virtual bool Playing() const = 0;
};

}  // namespace desktop
