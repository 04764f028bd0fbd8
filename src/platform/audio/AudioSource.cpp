/*
 * Plays a clip on a backend voice and keeps its own count of the time played. voice_ is set from
 * Play until Stop, and the backend is told of pauses and volume changes only in between. OnCreate
 * registers the source with the audio system, whose frame step then drives Advance.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioSystem::Of(engine()).backend().SetVolume(*voice_, volume_);
}

void AudioSource::Play() {
    // Stopping comes before the checks, so Play without a clip still silences the old one.
    Stop();
    if (!clip || !IsAlive() || !IsActiveAndEnabled()) return;
    AudioSystem& audio = AudioSystem::Of(engine());
    voice_ = audio.NextVoice();
    playing_ = clip;
    playingLoop_ = loop;
    audio.backend().Start(*voice_, {clip, volume_, loop, transform().position()});
}

void AudioSource::Stop() {
    if (voice_) AudioSystem::Of(engine()).backend().Stop(*voice_);
    voice_.reset();
    playing_.reset();
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    paused_ = true;
    AudioSystem::Of(engine()).backend().SetPaused(*voice_, true);
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    paused_ = false;
    AudioSystem::Of(engine()).backend().SetPaused(*voice_, false);
}

void AudioSource::Advance(double deltaTime) {
    if (!isPlaying()) return;
    time_ += deltaTime;
    const double length = playing_->length;
    if (!playingLoop_) {
        if (time_ >= length) Stop();
    } else if (length > 0) {
        // A loop of 2 seconds at 1.75 that advances by 0.5 goes on at 0.25. The length test above
        // keeps fmod from a zero divisor, which would give NaN.
        time_ = std::fmod(time_, length);
    }
}

void AudioSource::LoadFields(FieldReader& fields) {
    fields.ReadClip("clip", clip);
    float v = volume_;
    if (fields.Read("volume", v)) volume_ = std::clamp(v, 0.0f, 1.0f);
    fields.Read("loop", loop);
    fields.Read("playOnCreate", playOnCreate);
}

void AudioSource::OnCreate() {
    AudioSystem::Of(engine()).Add(*this);
    if (playOnCreate) Play();
}

void AudioSource::OnDestroy() {
    Stop();
    // Of would create an audio system if none were left, just to remove the source from it.
    if (auto* audio = engine().Module<AudioSystem>()) audio->Remove(*this);
}

}  // namespace platform
