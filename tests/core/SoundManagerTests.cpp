/*
 * Tests music fades, muting and sound effects on a started game, reading the results from the two
 * audio sources and from the list of clips that the null backend was given. The fixture steps the
 * game until the clips are loaded, switches muting off and only then fetches the sound manager.
 * Time passes only through Seconds(), so a test decides how far a fade or a clip has got when it
 * looks.
 */
#include <gtest/gtest.h>

#include "core/BeanBaseManager.h"
#include "core/GameManager.h"
#include "game/GameSession.h"
#include "core/Res.h"
#include "core/SoundManager.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/PackagedGame.h"

using namespace Vexel;

namespace {

// A started game with the packaged content; its audio goes to the recording null backend.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        GameSessionOptions options = testsupport::PackagedGame(5);
        game_ = std::make_unique<GameSession>(std::move(options));
        game_->Start();
        // The resource holder with the clips is in place after the first loading step.
        for (int i = 0; i < 10 && !Res::Instance(); ++i) game_->Step();
        BeanBaseManager::SetIsMute(false);
        sound_ = SoundManager::Instance();
    }
    // One test ends while still muted, and the flag is set without any object, so it is cleared
    // here. This body runs before the members are destroyed, so the game still exists at that
    // point.
    ~SoundManagerTest() override { BeanBaseManager::SetIsMute(false); }

    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest step, so a product that falls just short of a whole
        // number, such as 17.999, still gives 18 steps.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) game_->Step();
    }
    platform::AudioSource& Music() { return *sound_->MusicSource; }
    platform::AudioSource& Effects() { return *sound_->SoundSource; }

    std::unique_ptr<GameSession> game_;
    SoundManager* sound_;
};

TEST_F(SoundManagerTest, ItsSourcesLiveOnTheStartupObject) {
    ASSERT_NE(sound_, nullptr);
    EXPECT_EQ(&Music().gameObject(), &GameManager::Instance()->gameObject());
    // Music and effects use two of these sources; the startup object carries a third.
    EXPECT_EQ(GameManager::Instance()->gameObject().GetComponents<platform::AudioSource>().size(), 3u);
}

TEST_F(SoundManagerTest, MusicFadesInOverHalfASecond) {
    sound_->PlayMusic("BGM");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().loop);
    EXPECT_FLOAT_EQ(Music().volume(), 0);
    Seconds(0.25);
    // 15 of the 30 steps of the fade have passed, so the volume is about half. One step changes it
    // by about 0.033, so the tolerance allows for being one step off.
    EXPECT_NEAR(Music().volume(), 0.5, 0.05);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Music().volume(), 1);
}

TEST_F(SoundManagerTest, MutedMusicIsSetButSilentUntilUnmuted) {
    BeanBaseManager::SetIsMute(true);
    sound_->PlayMusic("BGM");
    EXPECT_FALSE(Music().isPlaying());
    // The clip is set even while muted, which lets the call after unmuting start the music from
    // MusicClip.
    EXPECT_EQ(Music().clip, sound_->MusicClip);
    BeanBaseManager::SetIsMute(false);
    sound_->PlayMusic(sound_->MusicClip);
    EXPECT_TRUE(Music().isPlaying());
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Music().volume(), 1);
}

TEST_F(SoundManagerTest, ANewFadeReplacesTheRunningOne) {
    sound_->PlayMusic("BGM");
    Seconds(0.6);
    sound_->StopPlay();  // muting
    Seconds(0.1);
    sound_->PlayMusic(sound_->MusicClip);  // unmuting at once: the fade-out must not win afterwards
    // One second is longer than what was left of the fade-out, so an old fade still running would
    // have pulled the volume down by now.
    Seconds(1);
    EXPECT_FLOAT_EQ(Music().volume(), 1);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundManagerTest, StopPlayLeavesTheMusicRunningSilent) {
    sound_->PlayMusic("BGM");
    Seconds(0.6);
    sound_->StopPlay();
    Seconds(0.6);
    // Stopping only fades the volume to 0; the source itself keeps running.
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 0);
}

TEST_F(SoundManagerTest, OverlappingEffectsPlayAsOneShotsAtTheOrigin) {
    const size_t before = game_->engine().Roots().size();
    sound_->PlaySound("BtnClick");
    EXPECT_TRUE(Effects().isPlaying());
    sound_->PlaySound("Silver");
    // The source is busy, so it keeps its first clip and the second sound plays on a temporary
    // root object.
    EXPECT_EQ(Effects().clip->name, "BtnClick");
    EXPECT_EQ(game_->engine().Roots().size(), before + 1);  // the temporary one-shot source
    Seconds(1);
    EXPECT_FALSE(Effects().isPlaying());
    sound_->PlaySound("Gold");
    EXPECT_EQ(Effects().clip->name, "Gold");
}

TEST_F(SoundManagerTest, EmptyUnknownOrMutedEffectsPlayNothingAndNeverThrow) {
    sound_->PlaySound("");
    EXPECT_FALSE(Effects().isPlaying());
    // The capture begins after the empty name was tried, so the log check concerns the unknown
    // name alone.
    platform::LogCapture log;
    EXPECT_NO_THROW(sound_->PlaySound("NoSuchSound"));
    EXPECT_TRUE(log.Contains("NoSuchSound"));
    EXPECT_FALSE(Effects().isPlaying());
    BeanBaseManager::SetIsMute(true);
    sound_->PlaySound("BtnClick");
    EXPECT_FALSE(Effects().isPlaying());
}

TEST_F(SoundManagerTest, FifteenCoinsCollectedTogetherRingOnce) {
    auto& backend = static_cast<platform::NullAudioBackend&>(platform::AudioSystem::Of(game_->engine()).backend());
    // Sounds may have played during start-up, so only the growth of the list is compared.
    const size_t before = backend.played().size();
    for (int i = 0; i < 15; ++i) sound_->PlaySound("Silver");
    ASSERT_EQ(backend.played().size(), before + 1);
    EXPECT_EQ(backend.played().back().clip, "Sounds/Silver");
    EXPECT_EQ(Effects().clip->name, "Silver");
}

}  // namespace
