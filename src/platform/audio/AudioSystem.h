#pragma once
#include <memory>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/audio/AudioBackend.h"

namespace platform {

class AudioSource;
class Engine;

// The engine's audio: the backend, the clock of every audio source (advanced at the start of each
// frame by the time since the previous one) and one-shot playback.
class AudioSystem : public EngineModule {
public:
    explicit AudioSystem(Engine& engine);
    // The engine's audio; the module is added on the first call.
    static AudioSystem& Of(Engine& engine);

    AudioBackend& backend() { return *backend_; }
    // Replaces the backend (the null one by default); set it before anything plays.
    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

    // A burst of one effect (fifteen coins landing together) must not add up to a blast: a one-shot
    // of a clip that started this frame, or that already sounds this many times, is not played.
    static constexpr int MaxVoicesPerClip = 3;

    // Plays a clip once at a world position on a temporary object that removes itself when done;
    // none when the voice limit above holds it back.
    AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume = 1);

    void Step(FramePhase phase, double deltaTime) override;

    // Used by the audio sources.
    VoiceId NextVoice() { return nextVoice_++; }
    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source);

private:
    bool VoiceLimitReached(const AudioClip& clip) const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // creation order
    std::vector<Handle<AudioSource>> oneShots_;
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
