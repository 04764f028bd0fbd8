#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// Background music with half-second fades and sound effects by sound key. Its sources live on
// the start-up object, so the music goes on across scene changes. The player's mute setting
// silences both.
class SoundManager {
public:
    // Builds the single instance and adds its three sources to `host` (the start-up object).
    static SoundManager& Build(platform::GameObject& host);
    static SoundManager* Instance() { return instance_.get(); }

    void PlayMusic(const std::string& key);
    void PlayMusic(std::shared_ptr<const platform::AudioClip> clip);
    // Fades the music out; its source keeps running, silent.
    void StopPlay();
    void PlaySound(const std::string& key, bool loop = false);
    void PlaySound(std::shared_ptr<const platform::AudioClip> clip);
    void StopSound();
    // Applies the mute setting to the music.
    void ChangeBackSound();

    platform::Handle<platform::AudioSource> MusicSource;
    platform::Handle<platform::AudioSource> SoundSource;
    platform::Handle<platform::AudioSource> SoundSourceLoop;
    float bgChangeDur = 0.5f;
    std::shared_ptr<const platform::AudioClip> MusicClip;
    std::shared_ptr<const platform::AudioClip> SoundClip;

    explicit SoundManager(platform::GameObject& host);

private:
    // The clip of a key; none (with a log line) for an unknown key, so a missing row silences one
    // sound instead of breaking the operation that plays it.
    std::shared_ptr<const platform::AudioClip> ClipOf(const std::string& key) const;
    void FadeMusic(float to, std::function<void()> done = nullptr);

    static inline std::unique_ptr<SoundManager> instance_;
};

}  // namespace Vexel
