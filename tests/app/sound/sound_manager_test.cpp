/*
 * Tests the sound services, from silent handles and reported faults up to the samples of the mix.
 * Tests on the first two fixtures step the game without opening an output and read handles, pool
 * events and started cues. Those on ListeningTest open the loopback output and judge the rendered
 * samples by loudness, likeness or zero crossings. Listening also moves game time on, so its order
 * and length decide which stretch of a tune or fade is measured.
 */
#include "app/sound/aisac_controller.h"
#include "app/sound/sound_bgm.h"
#include "app/sound/sound_voice.h"
#include "engine/audio/recording.h"
#include "engine/platform/files.h"
#include "tests/app/sound/sound_fixture.h"

namespace App::Sound {
namespace {

using testing::ElementsAre;
using Bgm = BgmAlias::Id;
using Samples = std::vector<float>;

constexpr auto CROWD = SeAlias::Id::SE_ATH10N_CHEER;
constexpr auto AMBIENCE = SeAlias::Id::SE_SYSTEM_MAP_AMBIENT;

class SoundManagerTest : public SoundFixture {
protected:
    SoundManagerTest() {
        RunSetup();
        sound().LoadCueSheet("se_ath10n");
    }
};

// This one stands on SoundFixture itself, because SoundManagerTest would already have run the
// setup and loaded the sheet of CROWD.
TEST_F(SoundFixture, NothingPlaysBeforeSetupOrWithoutItsRowAndSheet) {
    EXPECT_FALSE(PlaySe(Se::SYSTEM_OK)->isPlaying());
    sound().SetVolume(VolumeCategory::SE, 0.5f);
    EXPECT_EQ(sound().GetVolume(VolumeCategory::SE), 0.0f);
    RunSetup();
    // CROWD belongs to se_ath10n, so with this other sheet loaded it has a row but no cue to play.
    sound().LoadCueSheet("se_ath20n");
    for (const AudioHandlePtr& handle : {PlaySe(0), PlaySe(CROWD), sound().PlayVoice("se_system", "")}) {
        EXPECT_FALSE(handle->isPlaying());
    }
    EXPECT_THAT(Faults::Take(), testing::IsEmpty()) << "no sound asked for, or a cue of a sheet that is not loaded";
    for (const AudioHandlePtr& handle :
         {PlaySe(1), sound().PlayBGM(1), sound().PlayVoice("se_system", "SE_NONESUCH")}) {
        EXPECT_FALSE(handle->isPlaying());
    }
    EXPECT_THAT(Faults::Take(), ElementsAre("no sound effect has the id 1", "no tune has the id 1",
                                            "the sheet se_system has no cue SE_NONESUCH"));
    EXPECT_TRUE(pool().playingAudioHandles().empty());
    EXPECT_TRUE(PlaySe(Se::SYSTEM_OK)->isPlaying());
    EXPECT_THAT(Audio::TakeStartedCues(), ElementsAre("SE_SYSTEM_OK"));
}

TEST_F(SoundManagerTest, AnEffectEndsOnTimeWithoutADeviceAndRaisesEachEventOnce) {
    int plays = 0, stops = 0;
    pool().onSomeAudioPlay += Unowned([&] { ++plays; });
    pool().onSomeAudioStopped += Unowned([&] { ++stops; });
    // A frozen game clock must not keep an effect alive; its end is reached in unscaled time.
    Time::SetTimeScale(0);
    PlaySe(Se::SYSTEM_OK);
    const AudioHandlePtr handle = PlaySe(Se::SYSTEM_OK);
    const float length = pool().playingAudioHandles().back()->debugInfo().length();
    StepSeconds(length - 0.05f);
    EXPECT_TRUE(handle->isPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(handle->isPlaying());
    EXPECT_EQ(handle->volume(), 0.0f);
    EXPECT_TRUE(pool().playingAudioHandles().empty());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(SoundManagerTest, ALoopStoppedInItsFirstFrameStaysStopped) {
    const AudioHandlePtr crowd = PlaySe(CROWD);
    // The case holds only while the playback is still preparing; the two steps after the stop give
    // a late start the chance to show.
    ASSERT_EQ(crowd->playBack().status(), Audio::Playback::Status::Preparing);
    crowd->Stop();
    Step(2);
    EXPECT_FALSE(crowd->isPlaying());
}

TEST_F(SoundManagerTest, MusicCarriesOnOrRestartsAndIsNeverSwallowedByAStoppedOne) {
    const AudioHandlePtr first = sound().PlayBGM(Bgm::BGM_MENU_COMMON, false);
    Step(2);
    // With false, a tune already playing is kept and its handle comes back; without it the tune
    // restarts on a new handle.
    EXPECT_EQ(sound().PlayBGM(Bgm::BGM_MENU_COMMON, false), first);
    const AudioHandlePtr second = sound().PlayBGM(Bgm::BGM_MENU_COMMON);
    EXPECT_FALSE(first->isPlaying());

    Step(2);
    sound().Pause(true);
    // The old tune is paused when its 500 ms stop is asked for. The same tune requested with false
    // must not get that ending playback back: 30 ticks are 500 ms, so a time above 400 shows the
    // third handle running.
    sound().StopBGM(500);
    const AudioHandlePtr third = sound().PlayBGM(Bgm::BGM_MENU_COMMON, false);
    Step(30);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_GT(third->playBack().time(), 400);
}

TEST_F(SoundManagerTest, StopsReachTheirCategories) {
    const AudioHandlePtr crowd = PlaySe(CROWD), system = PlaySe(AMBIENCE), music = sound().PlayBGM(Bgm::BGM_TITLE);
    sound().StopSE();
    EXPECT_FALSE(crowd->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    sound().Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(system->isPlaying());
    sound().StopAll();
    EXPECT_FALSE(system->isPlaying());

    const AudioHandlePtr orphan = PlaySe(CROWD);
    sound().UnloadCueSheet("se_ath10n");
    EXPECT_FALSE(orphan->isPlaying());
}

TEST_F(SoundManagerTest, ReturningFromTheBackgroundResumesOnlyWhatTheGameHadNotPaused) {
    const AudioHandlePtr crowd = PlaySe(CROWD), music = sound().PlayBGM(Bgm::BGM_TITLE);
    Step();
    // The game's own pause comes first; the return from the background must lift the application's
    // pause and leave this one.
    sound().PauseBGM(true);
    Scenes::NotifyApplicationPause(true);
    Step(30);
    EXPECT_EQ(crowd->playBack().time(), 0);
    Scenes::NotifyApplicationPause(false);
    Step(30);
    EXPECT_EQ(crowd->playBack().time(), 500);
    EXPECT_EQ(music->playBack().time(), 0);
}

TEST_F(SoundManagerTest, AFollowedSoundHasNoVelocityInAPauseAndOutlivesItsObject) {
    const Ref<GameObject> runner = GameObject::Create("Runner");
    sound().Play(CROWD, runner->transform());
    const auto& player = pool().playingAudioHandles().back()->debugInfo().atomPlayer();
    Time::SetTimeScale(0);
    Step();
    // The object moves while scaled time stands still; distance over a frame of zero length would
    // give an infinite velocity.
    runner->transform()->SetPosition({1, 0, 0});
    Step();
    EXPECT_EQ(player.player()->source->velocity, Vec3(0));
    DestroyImmediate(runner);
    Step();
    EXPECT_EQ(player.position(), Vec3(1, 0, 0));
}

TEST_F(SoundManagerTest, AControllerRampsHoldsAndStopsItsSound) {
    const AudioHandlePtr crowd = PlaySe(CROWD);
    const Ref<AisacController> controller = GameObject::Create("Crowd")->AddComponent<AisacController>();
    const auto sentAfter = [&](float seconds) {
        StepSeconds(seconds);
        float value = -1;
        crowd->GetAisacControlValue("crowd_x", value);
        return value;
    };
    controller->ChangeValue(0.5f);
    EXPECT_EQ(controller->currentAisacValue(), 0.0f);
    controller->Setup(crowd, "crowd_x");
    // The arguments are target and seconds. The value climbs to 1 by 1.0 s, holds until 3.0 s,
    // jumps to 5, which is limited to 1, and falls to 0 by 4.0 s. The reads at 0.5, 2.5, 3.5 and
    // 4.5 s expect 0.5, 1, 0.5 and 0; without the limit the third would be 2.5.
    controller->AddChangeValueQueue(1, 1);
    controller->AddKeepValueQueue(2);
    controller->AddChangeValueQueue(5, 0);
    controller->AddChangeValueQueue(0, 1);
    EXPECT_NEAR(sentAfter(0.5f), 0.5f, 0.04f);
    EXPECT_NEAR(sentAfter(2.0f), 1.0f, 0.04f);
    EXPECT_NEAR(sentAfter(1.0f), 0.5f, 0.1f);
    EXPECT_EQ(sentAfter(1.0f), 0.0f);
    DestroyImmediate(controller->gameObject());
    EXPECT_FALSE(crowd->isPlaying());
}

TEST_F(SoundManagerTest, NamesVoicesAndMusic) {
    using Character = CharacterAlias::Id;
    EXPECT_EQ(SoundVoice::GetSheetName(Character::Tavrin), "voice_01_tav_e");
    EXPECT_EQ(SoundVoiceCue::GetCueSheet(Character::Nibbit, 0), "voice_21_nib");
    EXPECT_EQ(SoundVoice::GetCueName(VoiceAlias::Id::OK, Character::Dastro), "VOICE_DAS_OK");
    EXPECT_EQ(SoundVoice::GetSheetName(Character::Max), "");
    EXPECT_EQ(SoundVoice::GetCueName(VoiceAlias::Id::Max, Character::Dastro), "");
    EXPECT_EQ(SoundBgm::GetTextName(Bgm::BGM_TITLE), "Wind the Key");
    EXPECT_EQ(SoundBgm::GetTextName(Bgm::None), std::nullopt);
    AppSaveDataUtility::SetLanguageId(1);
    EXPECT_EQ(SoundVoice::GetSheetName(Character::Lisse), "voice_04_lisse_j");
}

/// Listens to the game through the loopback output.
class ListeningTest : public SoundManagerTest {
protected:
    ListeningTest() { Audio::Open(Audio::Output::Loopback); }

    /// The left channel over that much game time.
    static Samples Listen(float seconds) {
        Samples heard;
        // Game and output advance one tick in turn, so ramps and fades are heard as they happen.
        // Rounding keeps 22/60 s at 22 ticks despite the float division.
        for (int tick = 0; tick < std::lround(seconds * 60); ++tick) {
            Step();
            const Samples stereo = Audio::Render(Time::TICK_SECONDS);
            for (size_t i = 0; i < stereo.size(); i += 2) heard.push_back(stereo[i]);
        }
        return heard;
    }

    static float Level(const Samples& samples) { return std::sqrt(Dot(samples, samples) / samples.size()); }
    // The sum runs over the length of a, so b must be at least as long.
    static float Dot(const Samples& a, const Samples& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f);
    }
    /// 1 for the same sound at any volume, about 0 for unrelated ones.
    static float Likeness(const Samples& a, const Samples& b) { return Dot(a, b) / std::sqrt(Dot(a, a) * Dot(b, b)); }

    static bool IsSilent() {
        // The first tenth of a second is thrown away to let a stop or pause take effect. The check
        // moves the game on by 0.2 s in all.
        Listen(0.1f);
        return Level(Listen(0.1f)) < 1e-4f;
    }

    /// The start of a piece, after everything else has died away.
    static Samples Hear(Bgm id, float seconds, const std::function<void(ICRIAudioHandle&)>& prepare = {}) {
        sound().StopAll();
        Listen(0.1f);
        const AudioHandlePtr music = sound().PlayBGM(id);
        if (prepare) prepare(*music);
        // The music is left playing, and tests listen on from here.
        return Listen(seconds);
    }
};

TEST_F(ListeningTest, CategoryPlayerAndMasterVolumesMultiply) {
    const float full = Level(Hear(Bgm::BGM_TITLE, 1));
    EXPECT_GT(full, 0.03f);
    sound().SetVolume(VolumeCategory::SE, 0);
    sound().SetVolume(VolumeCategory::BGM, 0.5f);
    sound().SetMasterVolume(0.5f);
    // 0.5 for the category, 0.5 for the master and 0.8 on the player make 0.2; the muted effects
    // have no part in it.
    EXPECT_NEAR(Level(Hear(Bgm::BGM_TITLE, 1, [](auto& music) { music.SetVolume(0.8f); })) / full, 0.2f, 0.005f);
    // As a plain factor, -1 would only flip the wave and leave it audible, so silence shows that
    // it counts as 0.
    sound().SetVolume(VolumeCategory::BGM, -1);
    EXPECT_TRUE(IsSilent());
}

TEST_F(ListeningTest, MusicFadesOutAndTheFadeStaysSetForChangeOvers) {
    Hear(Bgm::BGM_TITLE, 1);
    const float full = Level(Listen(0.5f));
    Hear(Bgm::BGM_TITLE, 1);
    sound().StopBGM(500);
    // A straight fade to 0 over this half second leaves a root mean square of sqrt(1/3), about
    // 0.58 of the full level.
    EXPECT_NEAR(Level(Listen(0.5f)) / full, 0.55f, 0.15f);
    EXPECT_TRUE(IsSilent());

    Hear(Bgm::BGM_TITLE, 1);
    // The new tune is paused at once, so what still sounds is the old one under the 500 ms fade
    // set earlier.
    sound().PlayBGM(Bgm::BGM_ARCINN)->Pause();
    EXPECT_FALSE(IsSilent());
    // The next measurement covers 0.3 to 0.4 s after the change, when the 500 ms fade would still
    // be audible; a stop of 0 has to cut it.
    sound().StopBGM(0);
    EXPECT_TRUE(IsSilent());
}

TEST_F(ListeningTest, APauseHoldsMusicAndEffectsButNotSystemSounds) {
    Hear(Bgm::BGM_TITLE, 1);
    const Samples next = Listen(1);
    Hear(Bgm::BGM_TITLE, 1);
    const AudioHandlePtr crowd = PlaySe(CROWD);
    sound().Pause(true);
    EXPECT_TRUE(IsSilent());
    // Stopped during the pause, so that the cheer is not mixed into the music compared below.
    crowd->Stop();
    sound().Pause(false);
    EXPECT_GT(Likeness(Listen(1), next), 0.99f);

    PlaySe(AMBIENCE);
    sound().Pause(true);
    EXPECT_FALSE(IsSilent());
}

TEST_F(ListeningTest, TheCrowdSwellsWithItsControl) {
    const Ref<AisacController> crowd = GameObject::Create("Crowd")->AddComponent<AisacController>();
    crowd->Setup(CROWD, "crowd_x");
    float before = Level(Listen(1));
    EXPECT_GT(before, 0.003f);
    // The control rises to 1 over three seconds; three steps of 1.2 demand over 1.72 times the
    // first level.
    crowd->AddChangeValueQueue(1, 3);
    for (int second = 0; second < 3; ++second) {
        const float now = Level(Listen(1));
        EXPECT_GT(now, before * 1.2f) << second;
        before = now;
    }
}

TEST_F(ListeningTest, PitchAndSpeedControlsRaiseTheirSounds) {
    sound().LoadCueSheet("se_cycbmn");
    const auto crossings = [](SeAlias::Id id, const char* control, float value) {
        sound().StopAll();
        Listen(0.1f);
        PlaySe(id)->SetAisacControl(control, value);
        const Samples heard = Listen(0.8f);
        int count = 0;
        // Counts the rises through zero as a rough measure of pitch: -0.2, 0, 0.3 counts once.
        for (size_t i = 1; i < heard.size(); ++i) count += heard[i - 1] < 0 && heard[i] >= 0;
        return count;
    };
    for (const auto& [id, control] : {std::pair(SeAlias::Id::SE_ATH10N_SPEED_METER_3, "Pitch"),
                                      std::pair(SeAlias::Id::SE_CYCBMN_RUN_CONC, "speed")}) {
        EXPECT_GT(crossings(id, control, 1), crossings(id, control, 0.1f) * 1.1) << control;
    }
}

TEST_F(ListeningTest, TheLongJumpMusicChangesBlockOnTheBeatAndCrossFades) {
    const Samples clapping = Hear(Bgm::BGM_ATHLJN_CLAPPING, 1);
    const Samples normal = Hear(Bgm::BGM_ATHLJN_NORMAL, 1);
    const Samples hard = Hear(Bgm::BGM_ATHLJN_HARD, 1);
    for (const float crossfade : {0.0f, 1.0f}) {
        const Samples warmUp =
            Hear(Bgm::BGM_ATHLJN_BLOCK, 1, [](auto& music) { music.SetAisacControl("Volume", 0.1f); });
        EXPECT_GT(Likeness(warmUp, clapping), 0.99f);
        EXPECT_LT(Level(warmUp), Level(clapping) * 0.3f);

        // With false the running tune is handed back, one second into its first block, not
        // restarted.
        const AudioHandlePtr music = sound().PlayBGM(Bgm::BGM_ATHLJN_BLOCK, false);
        music->SetAisacControl("Volume", 1);
        music->SetAisacControl("Crossfade", crossfade);
        // The change waits for the beat: at 60/132 = 0.4545 s a beat, the third falls at 1.364 s,
        // or 81.8 ticks. Hear took 60 of the 82, and the listening below takes the other 22.
        music->SetNextBlock("ATHLJN_MAIN");
        // The third beat at 132 a minute falls in tick 82.
        Listen(22 / 60.0f);
        // The new block lines up with the start of the separate piece: the normal one at crossfade
        // 0, the hard one at 1.
        EXPECT_GT(Likeness(Listen(1), crossfade == 0 ? normal : hard), 0.98f);
    }
    EXPECT_NEAR(Level(Hear(Bgm::BGM_ATHLJN_NORMAL, 1, [](auto& music) { music.SetAisacControl("Volume", 0); })),
                Level(normal), 0.002f);
}

TEST_F(ListeningTest, StreamedAndResidentLoopsRunOnThroughTheirSeams) {
    for (const auto& play :
         {+[] { return sound().PlayBGM(Bgm::BGM_ATH10N_READY); }, +[] { return PlaySe(AMBIENCE); }}) {
        sound().StopAll();
        Listen(0.1f);
        const AudioHandlePtr handle = play();
        const Audio::Wave& wave = *Audio::FindCue(handle->sheetName(), handle->cueName())->blocks[0].layers[0].wave;
        const Samples heard = Listen(static_cast<float>(wave.frames) / wave.rate + 2);
        // Frame numbers of the wave index the heard samples directly, which needs a wave at the
        // output's rate. The second after the last frame must match the one from the loop start;
        // the two extra seconds of listening leave room for it.
        const auto second = [&](int from) { return Samples(&heard[from], &heard[from + wave.rate]); };
        EXPECT_GT(Likeness(second(wave.frames), second(*wave.loopStart)), 0.999f) << handle->cueName();
    }
}

TEST_F(ListeningTest, ARecordingKeepsTheMixAndPlaysEachCueAgainAsItSoundedAtItsLoudest) {
    const std::filesystem::path file = Engine::Files::userFolder() / "mix.wav";
    sound().SetVolume(VolumeCategory::SE, 0.5f);
    Audio::Recording::Start(file);
    const AudioHandlePtr crowd = PlaySe(CROWD);
    const Samples quiet = Listen(0.5f);
    crowd->SetAisacControl("crowd_x", 1);
    Listen(0.5f);
    crowd->Stop();
    Listen(0.25f);
    const std::vector<Audio::Entrance> heard = Audio::Recording::Stop();
    EXPECT_FALSE(Audio::Recording::isRunning());

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].cue->name, "SE_ATH10N_CHEER");
    EXPECT_NEAR(heard[0].began, 0.0, 0.02);
    EXPECT_NEAR(heard[0].ended.value_or(0), 1.0, 0.02);
    EXPECT_EQ(heard[0].parameters.controls.at("crowd_x"), 1.0f);

    // A float WAV file: a 58-byte header, then 1.25 s of stereo at the loopback rate.
    const std::string bytes = Engine::Files::Read(file).bytes;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // 40000 frames are 1.25 s at 32000 a second; 8 bytes hold two floats.
    EXPECT_EQ(bytes.size(), 58u + 40000u * 8);

    // Alone, it is the roar at the end, at the volume the effects had then; that volume comes back afterwards.
    sound().SetVolume(VolumeCategory::SE, 1);
    // The volume was raised to 1 just before, so a render at the live setting would come out twice
    // as loud as the comparison below.
    const Samples alone = Audio::RenderAlone(heard[0], 0.5f);
    EXPECT_EQ(sound().GetVolume(VolumeCategory::SE), 1.0f);
    Samples left;
    for (size_t i = 0; i < alone.size(); i += 2) left.push_back(alone[i]);
    EXPECT_EQ(left.size(), 16000u);
    EXPECT_GT(Level(left), Level(quiet) * 1.5f);
    sound().SetVolume(VolumeCategory::SE, 0.5f);
    PlaySe(CROWD)->SetAisacControl("crowd_x", 1);
    Listen(0.1f);
    EXPECT_NEAR(Level(left) / Level(Listen(0.5f)), 1.0f, 0.1f) << "and the game's output still sounds";
}

}  // namespace
}  // namespace App::Sound
