#pragma once
#include "audio/AudioOutput.h"

namespace desktop {

// The sound output of a machine without a sound device.
class SilentAudio : public AudioOutput {
public:
    void PlayMusic(const platform::AudioClip&, bool, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void PlayEffect(const platform::AudioClip&, float) override {}
    bool Playing() const override { return false; }
};

}  // namespace desktop
