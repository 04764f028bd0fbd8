#pragma once
#include <map>
#include <memory>
#include <string>

#include "audio/AudioOutput.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace desktop {

// Sound through SDL2_mixer. Open() falls back to silence when there is no sound device, so a
// machine without one (CI, a virtual display) still runs the game.
class MixerAudio : public AudioOutput {
public:
    static std::unique_ptr<AudioOutput> Open();
    ~MixerAudio() override;

    void PlayMusic(const platform::AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const platform::AudioClip& clip, float volume) override;
    bool Playing() const override;

private:
    MixerAudio() = default;
    Mix_Chunk* Effect(const platform::AudioClip& clip);
    _Mix_Music* Music(const platform::AudioClip& clip);

    // Loaded sounds by clip path; a file that failed to load is kept as none, so it warns once.
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, _Mix_Music*> music_;
};

}  // namespace desktop
