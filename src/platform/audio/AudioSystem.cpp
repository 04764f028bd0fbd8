/*
 * Keeps the list of audio sources, advances them at the start of each frame and plays one-shot
 * clips on objects made for them. A one-shot that passes the voice limit is tracked by a handle
 * until Step finds it stopped and destroys its object.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* audio = engine.Module<AudioSystem>()) return *audio;
    return engine.AddModule(std::make_unique<AudioSystem>(engine));
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

// One playing source still at 0 is enough to refuse, so two requests for a clip in the same frame
// give one voice. Clips count as the same by path, and paused sources are not counted.
bool AudioSystem::VoiceLimitReached(const AudioClip& clip) const {
    int voices = 0;
    for (const AudioSource* source : sources_) {
        if (!source->IsAlive() || !source->isPlaying() || source->playingClip()->path != clip.path) continue;
        // The frame's time is added at its start, so a source started during this frame is at 0.
        if (source->time() == 0) return true;
        ++voices;
    }
    return voices >= MaxVoicesPerClip;
}

AudioSource* AudioSystem::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume) {
    if (!clip || VoiceLimitReached(*clip)) return nullptr;
    GameObject& object = engine_.CreateObject("One shot audio");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.SetVolume(volume);
    source.Play();
    oneShots_.emplace_back(source);
    return &source;
}

void AudioSystem::Step(FramePhase phase, double deltaTime) {
    if (phase != FramePhase::FrameStart) return;
    for (AudioSource* source : sources_) {
        if (source->IsAlive()) source->Advance(deltaTime);
    }
    // This follows the advance, so a one-shot that has just ended goes in the same step. A paused
    // one is kept because it can resume, and an entry whose source is already gone is simply
    // dropped.
    std::erase_if(oneShots_, [this](const Handle<AudioSource>& handle) {
        AudioSource* source = handle.Get();
        if (source && (source->isPlaying() || source->isPaused())) return false;
        if (source) engine_.Destroy(source->gameObject());
        return true;
    });
}

}  // namespace platform
