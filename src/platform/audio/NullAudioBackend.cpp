/*
 * Keeps a bounded log of starts and a table of sounding voices in place of driving a sound device.
 */
#include "platform/audio/NullAudioBackend.h"

namespace platform {

void NullAudioBackend::Start(VoiceId voice, const AudioPlayback& playback) {
    Record record{playback.clip ? playback.clip->path : std::string(), playback.volume, playback.loop,
                  playback.position};
    if (played_.size() == KeptStarts) played_.pop_front();
    played_.push_back(record);
    voices_[voice] = {record, false};
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    // A voice that is not in the table is ignored; operator[] would have added it.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playback.volume = volume;
}

}  // namespace platform
