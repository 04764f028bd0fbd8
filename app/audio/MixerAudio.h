#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace desktop {

// The engine's sound through SDL2_mixer: each voice plays its clip on a mixer channel. Clips the
// package does not ship (no sound file) are silent. Open() falls back to the engine's null
// backend when there is no sound device, so a machine without one (CI, a virtual display) still
// runs the game.
class MixerAudio : public platform::AudioBackend {
public:
    static std::unique_ptr<platform::AudioBackend> Open();
    ~MixerAudio() override;

    void Start(platform::VoiceId voice, const platform::AudioPlayback& playback) override;
    void Stop(platform::VoiceId voice) override;
    void SetPaused(platform::VoiceId voice, bool paused) override;
    void SetVolume(platform::VoiceId voice, float volume) override;

    // The whole application's sound, paused while the game is; resuming leaves the voices the
    // game paused itself paused.
    void PauseAll(bool paused);
    // Whether any voice is sounding now.
    bool Playing() const;

    // What the game asked to play, by clip path: how often, from which file, and whether that file
    // could be played (a clip without a file, or one that does not load, is silent).
    struct ClipStarts {
        int starts = 0;
        std::string file;
        bool playable = false;
    };
    const std::map<std::string, ClipStarts>& clipsStarted() const { return clipsStarted_; }

private:
    MixerAudio();
    Mix_Chunk* Sound(const platform::AudioClip& clip);
    // The channel of a voice that still owns it; -1 when it finished and the channel moved on.
    int ChannelOf(platform::VoiceId voice) const;

    // Loaded sounds by file; a file that failed to load is kept as none, so it warns once.
    std::map<std::string, Mix_Chunk*> sounds_;
    std::map<platform::VoiceId, int> channels_;
    std::vector<platform::VoiceId> owners_;  // by channel
    std::vector<bool> pausedByGame_;         // by channel
    std::map<std::string, ClipStarts> clipsStarted_;
};

}  // namespace desktop
