/*
 * Plays music and effects on separate audio sources of one host object. Music changes go through
 * FadeMusic, which moves the volume over time, while an effect starts at full volume. The mute
 * setting is read at the moment of playing, so ChangeBackSound has to be called after it changes
 * for the running music to follow.
 */
#include "core/SoundManager.h"

#include "core/BeanBaseManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenModule.h"

namespace Vexel {
namespace {
platform::AudioSource& AddSource(platform::GameObject& host) {
    auto& source = host.AddComponent<platform::AudioSource>();
    source.playOnCreate = false;
    return source;
}
}  // namespace

SoundManager& SoundManager::Build(platform::GameObject& host) {
    instance_ = std::make_unique<SoundManager>(host);
    return *instance_;
}

SoundManager::SoundManager(platform::GameObject& host)
    : MusicSource(&AddSource(host)), SoundSource(&AddSource(host)), SoundSourceLoop(&AddSource(host)) {}

std::shared_ptr<const platform::AudioClip> SoundManager::ClipOf(const std::string& key) const {
    if (key.empty()) return nullptr;
    try {
        return DataManager::Instance().GetSoundClip(key);
    } catch (const std::exception& error) {
        // A sound that cannot be looked up costs a log line only; callers take the null clip as
        // nothing to play.
        platform::Log::Warning(std::string("sound '") + key + "' is not played: " + error.what());
        return nullptr;
    }
}

void SoundManager::FadeMusic(float to, std::function<void()> done) {
    platform::AudioSource* source = MusicSource.Get();
    if (!source) return;
    auto& tweens = platform::TweenModule::Of(source->engine());
    // Mute and unmute, or an advert and its result, can follow each other within one fade: the
    // newer fade replaces the older one so the last wish wins.
    tweens.Kill(source);
    // The tween holds a handle, not the pointer, so its first function can tell when the source is
    // gone.
    platform::Handle<platform::AudioSource> handle = source;
    auto tween = tweens.To(source, [handle] { return bool(handle); }, [handle] { return handle->volume(); },
                           [handle](float v) { handle->SetVolume(v); }, to, bgChangeDur)
                     .SetEase(platform::Ease::Linear);
    if (done) tween.OnComplete(std::move(done));
}

void SoundManager::PlayMusic(const std::string& key) {
    auto clip = ClipOf(key);
    if (!clip) return;
    // Remembered because SDK plays this clip again after an advert. A key without a clip returns
    // above and leaves the current music alone.
    MusicClip = clip;
    PlayMusic(MusicClip);
}

void SoundManager::PlayMusic(std::shared_ptr<const platform::AudioClip> clip) {
    platform::AudioSource* source = MusicSource.Get();
    if (!clip || !source) return;
    // A fade still running would go on changing the volume set on the next line.
    platform::TweenModule::Of(source->engine()).Kill(source);
    source->SetVolume(0);
    source->loop = true;
    source->clip = std::move(clip);
    // While muted, the clip is set but not started, so ChangeBackSound can start it when the mute
    // is lifted.
    if (BeanBaseManager::IsMute()) return;
    source->Play();
    FadeMusic(1);
}

// Only the volume falls to 0; the source itself is neither stopped nor paused.
void SoundManager::StopPlay() { FadeMusic(0); }

void SoundManager::PlaySound(const std::string& key, bool) {
    auto clip = ClipOf(key);
    if (!clip) return;
    SoundClip = clip;
    PlaySound(SoundClip);
}

void SoundManager::PlaySound(std::shared_ptr<const platform::AudioClip> clip) {
    platform::AudioSource* source = SoundSource.Get();
    if (!source || !clip || BeanBaseManager::IsMute()) return;
    // Of two overlapping effects, the first takes this source and the second goes to the one-shot
    // call below, so the first is not cut off.
    if (!source->isPlaying()) {
        source->SetVolume(1);
        source->loop = false;
        source->clip = std::move(clip);
        source->Play();
        return;
    }
    // Overlapping effects are all heard: the later ones play once at the origin.
    platform::AudioSystem::Of(source->engine()).PlayClipAtPoint(std::move(clip), {0, 0, 0}, 1);
}

void SoundManager::StopSound() {
    if (SoundSourceLoop) SoundSourceLoop->Stop();
}

void SoundManager::ChangeBackSound() {
    platform::AudioSource* source = MusicSource.Get();
    if (!source) return;
    if (BeanBaseManager::IsMute()) {
        platform::Handle<platform::AudioSource> handle = source;
        FadeMusic(0, [handle] {
            // Mute is checked again when the fade ends, as it may have been lifted meanwhile;
            // pausing then would silence wanted music.
            if (handle && BeanBaseManager::IsMute()) handle->Pause();
        });
        return;
    }
    // Starting from 0 lets the music rise from silence, whatever volume an interrupted fade left.
    source->SetVolume(0);
    source->Play();
    FadeMusic(1);
}

}  // namespace Vexel
