/*
 * Plays each voice on one of a fixed set of mixer channels and keeps the link in both directions:
 * voice to channel, and channel to its latest voice. Start makes the link, and the later calls
 * look the channel up through ChannelOf, so a voice that has lost its channel is ignored. Sounds
 * are loaded on first use and kept until the destructor. Open must succeed in starting SDL audio
 * and the mixer before an instance exists, since the destructor shuts both down.
 */
#include "audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/NullAudioBackend.h"

namespace desktop {
namespace {

constexpr int Channels = 32;

// Half volume gives 64 of SDL_mixer's 128. Clamping also matters below zero, where Mix_Volume
// would only query the channel.
int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<platform::AudioBackend> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Info(std::string("no sound device, playing silently: ") + SDL_GetError());
        return std::make_unique<platform::NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Info(std::string("no sound device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<platform::NullAudioBackend>();
    }
    return std::unique_ptr<platform::AudioBackend>(new MixerAudio());
}

// Channel numbers index both vectors directly, so their length must equal the number of allocated
// channels.
MixerAudio::MixerAudio() : owners_(Channels, 0), pausedByGame_(Channels, false) { Mix_AllocateChannels(Channels); }

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the device
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : sounds_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Sound(const platform::AudioClip& clip) {
    if (!clip.soundFile) return nullptr;
    // A failed load leaves its null entry in the map, so later requests return null without
    // touching the file again.
    auto [it, added] = sounds_.try_emplace(clip.soundFile->string(), nullptr);
    if (added) {
        it->second = Mix_LoadWAV(it->first.c_str());
        if (!it->second) platform::Log::Warning("sound " + it->first + " cannot be read: " + Mix_GetError());
    }
    return it->second;
}

// If voice 7 ended on channel 3 and voice 9 now plays there, a late Stop for 7 must not silence 9.
// The owner check guards that case.
int MixerAudio::ChannelOf(platform::VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end() || owners_[size_t(it->second)] != voice) return -1;
    return it->second;
}

void MixerAudio::Start(platform::VoiceId voice, const platform::AudioPlayback& playback) {
    Mix_Chunk* chunk = playback.clip ? Sound(*playback.clip) : nullptr;
    // Recorded before the early return, so requests that stay silent are counted too.
    if (playback.clip) {
        ClipStarts& record = clipsStarted_[playback.clip->path];
        ++record.starts;
        record.file = playback.clip->soundFile ? playback.clip->soundFile->string() : "";
        record.playable = chunk != nullptr;
    }
    if (!chunk) return;
    // The first -1 asks for any free channel, and the call fails when there is none. As a loop
    // count, -1 repeats without end and 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, playback.loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) return;
    Mix_Volume(channel, MixerVolume(playback.volume));
    // Drops the voice that had this channel before, which also keeps the map from growing with
    // finished voices.
    std::erase_if(channels_, [&](const auto& entry) { return entry.second == channel; });
    channels_[voice] = channel;
    owners_[size_t(channel)] = voice;
    // A flag left by the previous voice would keep this one paused after PauseAll(false).
    pausedByGame_[size_t(channel)] = false;
}

void MixerAudio::Stop(platform::VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    channels_.erase(voice);
}

void MixerAudio::SetPaused(platform::VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    pausedByGame_[size_t(channel)] = paused;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void MixerAudio::SetVolume(platform::VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::PauseAll(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Resuming goes channel by channel, because Mix_Resume(-1) would also wake the voices paused
    // through SetPaused.
    for (int channel = 0; channel < Channels; ++channel) {
        if (!pausedByGame_[size_t(channel)]) Mix_Resume(channel);
    }
}

bool MixerAudio::Playing() const {
    for (int channel = 0; channel < Channels; ++channel) {
        // Mix_Playing also counts paused channels, so both questions are needed.
        if (Mix_Playing(channel) && !Mix_Paused(channel)) return true;
    }
    return false;
}

}  // namespace desktop
