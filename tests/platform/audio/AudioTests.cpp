/*
 * Plays clips on an engine whose audio goes to a recording backend, so sound can be checked
 * without a device. The backend offers two views: played() is a bounded history of starts, and
 * voices() holds what is sounding now. Most tests use the fixture's one source, play it and
 * advance frames of 1/60 s until its clip should have ended. The last two use AudioSystem's
 * one-shot calls, which create their own sources and limit how many copies of a clip sound
 * together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

std::shared_ptr<const AudioClip> Clip(const char* path, double length) {
    return std::make_shared<AudioClip>(AudioClip{"", path, length, std::nullopt});
}

class AudioTest : public testsupport::WorldFixture {
protected:
    AudioTest() {
        auto& object = engine().CreateObject("SoundManager");
        object.transform().localPosition = {1, 2, 0};
        source = &object.AddComponent<AudioSource>();
        source->clip = Clip("Sounds/Cut", 0.46);
    }

    // The cast is unchecked and relies on the engine under test running with the null backend.
    NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(AudioSystem::Of(engine()).backend()); }

    AudioSource* source;
};

TEST_F(AudioTest, TheNullBackendKeepsOnlyTheLatestStartsHoweverLongItPlays) {
    // Several times the capacity plus a few, so old starts have been dropped repeatedly and the
    // count doesn't end on a multiple of it.
    const size_t starts = NullAudioBackend::KeptStarts * 4 + 3;
    for (size_t i = 0; i < starts; ++i) {
        // The volume serves as a tag for the start's index, which lets the oldest and newest kept
        // records be identified below.
        source->SetVolume(float(i % 100) / 100);
        source->Play();
        source->Stop();
    }
    ASSERT_EQ(backend().played().size(), NullAudioBackend::KeptStarts);
    EXPECT_EQ(backend().played().back().volume, float((starts - 1) % 100) / 100);
    EXPECT_EQ(backend().played().front().volume, float((starts - NullAudioBackend::KeptStarts) % 100) / 100);
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioTest, TheNullBackendRecordsWhatPlayedAndFollowsTheVoice) {
    source->SetVolume(0.5f);
    source->loop = true;
    source->Play();
    ASSERT_EQ(backend().played().size(), 1u);
    const auto& record = backend().played()[0];
    EXPECT_EQ(record.clip, "Sounds/Cut");
    EXPECT_EQ(record.volume, 0.5f);
    EXPECT_TRUE(record.loop);
    EXPECT_EQ(record.position, (Vec3{1, 2, 0}));
    ASSERT_EQ(backend().voices().size(), 1u);
    // Refers to the live entry, so later changes made through the source show up in it. It must
    // not be read after Stop, which removes the voice.
    const auto& voice = backend().voices().begin()->second;
    source->SetVolume(2);  // a fade overshooting is held at full volume
    EXPECT_EQ(voice.playback.volume, 1);
    source->Pause();
    EXPECT_TRUE(voice.paused);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_FALSE(voice.paused);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_TRUE(backend().voices().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AClipThatDoesNotLoopStopsAtItsLength) {
    source->Play();
    Frames(27);  // 0.45 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45, 1e-9);
    // The 28th frame brings the time to about 0.467 s, past the clip's 0.46 s.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioTest, ALoopingClipWrapsAndAPausedOneHoldsItsTime) {
    source->loop = true;
    source->Play();
    Frames(30);  // 0.5 s into a 0.46 s clip
    EXPECT_TRUE(source->isPlaying());
    // 0.5 - 0.46 = 0.04: wrapping keeps the remainder instead of restarting at zero.
    EXPECT_NEAR(source->time(), 0.04, 1e-9);
    source->Pause();
    Frames(10);
    EXPECT_NEAR(source->time(), 0.04, 1e-9);
    source->Play();  // from the start again, on a new voice
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(backend().played().size(), 2u);
    // Two starts but one voice: playing again gives up the paused voice before taking a new one.
    EXPECT_EQ(backend().voices().size(), 1u);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = Clip("Sounds/Cut", 1);
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend().played().empty());
}

TEST_F(AudioTest, DisablingOrDestroyingAPlayingSourceSilencesIt) {
    source->loop = true;
    source->Play();
    source->SetEnabled(false);
    EXPECT_TRUE(backend().voices().empty());
    source->SetEnabled(true);
    source->Play();
    engine().Destroy(source->gameObject());
    // Destruction is checked after a frame, whereas disabling above silences the source at once.
    Frames(1);
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioTest, AOneShotPlaysAtItsPositionAndRemovesItselfWhenDone) {
    auto& audio = AudioSystem::Of(engine());
    // The source deletes itself when its clip ends, so the result is kept as a Handle, which then
    // turns false instead of dangling.
    Handle<AudioSource> first = audio.PlayClipAtPoint(Clip("Sounds/Silver", 0.1), {0, 0, 0});
    Handle<AudioSource> second = audio.PlayClipAtPoint(Clip("Sounds/Gold", 0.3), {4, 5, 0}, 0.25f);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(backend().played().size(), 2u);
    EXPECT_EQ(backend().played()[1].position, (Vec3{4, 5, 0}));
    EXPECT_EQ(backend().played()[1].volume, 0.25f);
    EXPECT_FALSE(backend().played()[1].loop);
    Frames(7);  // 0.117 s: the first is over, the second still plays
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(backend().voices().size(), 1u);
    // 19 frames in all, about 0.317 s, which is past the second clip's 0.3 s.
    Frames(12);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine().FindByName("One shot audio"), nullptr);
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioTest, ABurstOfOneClipSoundsOnceAndNeverOnMoreThanItsVoiceLimit) {
    auto& audio = AudioSystem::Of(engine());
    auto coin = Clip("Sounds/Silver", 1.0);
    // Fifteen coins landing in one frame: identical copies started together would only be louder.
    for (int i = 0; i < 15; ++i) audio.PlayClipAtPoint(coin, {0, 0, 0});
    EXPECT_EQ(backend().played().size(), 1u);
    // One a frame: the voices of the clip stop at the limit while the earlier ones still sound.
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        audio.PlayClipAtPoint(coin, {0, 0, 0});
    }
    // The 15 frames last 0.25 s and the clip 1 s, so no coin has ended yet and only the limit can
    // hold the number down.
    EXPECT_EQ(backend().voices().size(), size_t(AudioSystem::MaxVoicesPerClip));
    // Another clip is not held back by the coins, and the coins sound again once theirs are done.
    EXPECT_NE(audio.PlayClipAtPoint(Clip("Sounds/Gold", 0.3), {0, 0, 0}), nullptr);
    // 61 frames are just over 1 s, long enough for even the last coin started to finish.
    Frames(61);
    EXPECT_NE(audio.PlayClipAtPoint(coin, {0, 0, 0}), nullptr);
}

}  // namespace
