#include "audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "audio/SilentAudio.h"
#include "platform/Log.h"

namespace desktop {
namespace {

int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<AudioOutput> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Info(std::string("no sound device, playing silently: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Info(std::string("no sound device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<AudioOutput>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Effect(const platform::AudioClip& clip) {
    if (!clip.soundFile) return nullptr;
    auto [it, added] = effects_.try_emplace(clip.path, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(clip.soundFile->string().c_str());
        if (!it->second) platform::Log::Warning("sound " + clip.soundFile->string() + " cannot be read: " + Mix_GetError());
    }
    return it->second;
}

_Mix_Music* MixerAudio::Music(const platform::AudioClip& clip) {
    if (!clip.soundFile) return nullptr;
    auto [it, added] = music_.try_emplace(clip.path, nullptr);
    if (added) {
        it->second = Mix_LoadMUS(clip.soundFile->string().c_str());
        if (!it->second) platform::Log::Warning("music " + clip.soundFile->string() + " cannot be read: " + Mix_GetError());
    }
    return it->second;
}

void MixerAudio::PlayMusic(const platform::AudioClip& clip, bool loop, float volume) {
    Mix_Music* music = Music(clip);
    if (!music) {
        Mix_HaltMusic();
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudio::StopMusic() { Mix_HaltMusic(); }

void MixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void MixerAudio::PlayEffect(const platform::AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Effect(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudio::Playing() const { return Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0; }

}  // namespace desktop
