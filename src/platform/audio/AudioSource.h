#pragma once
#include <memory>
#include <optional>

#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/audio/AudioBackend.h"

namespace platform {

// Plays one clip at a time through the engine's audio backend. Its time advances with the frames;
// a clip that does not loop stops when its length has played. `clip` and `loop` take effect at the
// next Play; the volume (0 to 1) is heard at once. Disabling or deactivating it stops it.
// Scene fields: "clip", "volume", "loop", "playOnCreate" (off by default).
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnCreate = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays the clip from its start (restarting it when it plays). Needs a clip and an active,
    // enabled source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const { return voice_ && !paused_; }
    bool isPaused() const { return voice_ && paused_; }
    // Seconds into the clip.
    double time() const { return time_; }
    // The clip sounding or paused now; none when stopped.
    const std::shared_ptr<const AudioClip>& playingClip() const { return playing_; }

    // Called by the audio system once per frame.
    void Advance(double deltaTime);

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    float volume_ = 1;
    std::optional<VoiceId> voice_;
    std::shared_ptr<const AudioClip> playing_;
    bool playingLoop_ = false;
    bool paused_ = false;
    double time_ = 0;
};

}  // namespace platform
