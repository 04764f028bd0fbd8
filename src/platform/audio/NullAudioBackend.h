#pragma once
#include <deque>
#include <map>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

// Plays nothing and records what would have played: the latest starts, so a long run without a
// sound device does not grow without bound.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr size_t KeptStarts = 256;

    struct Record {
        std::string clip;  // the clip's resource path
        float volume = 1;
        bool loop = false;
        Vec3 position;
    };
    struct Voice {
        Record playback;  // with the current volume
        bool paused = false;
    };

    // The latest KeptStarts starts, in order.
    const std::deque<Record>& played() const { return played_; }
    // The voices started and not stopped.
    const std::map<VoiceId, Voice>& voices() const { return voices_; }

    void Start(VoiceId voice, const AudioPlayback& playback) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    std::deque<Record> played_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace platform
