#pragma once
#include <cstdint>
#include <memory>

#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

using VoiceId = uint64_t;

// One clip started on a voice.
struct AudioPlayback {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 to 1
    bool loop = false;
    Vec3 position;  // world position of the source when it started
};

// Makes the sound. The engine keeps time itself: it starts and stops voices, and stops a
// non-looping one when its clip's length has played. The desktop program plays through SDL2_mixer;
// tests and the headless runner use the null backend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(VoiceId voice, const AudioPlayback& playback) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace platform
