/*
 * Checks how Music chooses, continues and replaces tracks on a single audio source. MusicRig loads
 * the player and its playlists, and Play hands a playlist to the player by object name. Time moves
 * only when a test steps the world, so the end of a track is found by counting frames of kFrame
 * against the clip's length.
 */
#include "game/audio/Music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "game/audio/MusicPlaylist.h"
#include "platform/core/Random.h"

namespace {

using audio_scene::kFrame;
using audio_scene::On;
using Clips = std::vector<std::string>;

/// The music player and two playlists: Menu (A 1 s, B 2 s, C 3 s) and Game (D 1 s alone).
struct MusicRig : audio_scene::AudioScene {
    explicit MusicRig(bool loop = false) {
        // A fixed seed makes the random choices the same on each run, so the counts checked below
        // do not vary by chance.
        engine::Random::Seed(7);
        // Playing on awake is off, so nothing sounds before the first Play. Silence has no
        // _playList field, which leaves its list empty.
        Load(std::string(R"([
            {"id": "music", "name": "Music", "components": [
                {"type": "AudioSource", "fields": {"_playOnAwake": false, "_outputGroup": "Music", "_loop": )") +
             (loop ? "true" : "false") + R"(}},
                {"type": "Music", "fields": {"_audioSource": {"ref": "music"}}}]},
            {"name": "Menu", "components": [{"type": "MusicPlaylist", "fields": {"_playList": [
                {"asset": "Audio/A"}, {"asset": "Audio/B"}, {"asset": "Audio/C"}]}}]},
            {"name": "Game", "components": [{"type": "MusicPlaylist", "fields": {"_playList": [{"asset": "Audio/D"}]}}]},
            {"name": "Silence", "components": [{"type": "MusicPlaylist"}]}
        ])");
        music = On<Music>("Music");
        source = On<engine::AudioSource>("Music");
    }
    void Play(const char* playlist, bool random = true) {
        music->PlayNewPlaylist(On<MusicPlaylist>(playlist), random);
    }
    // Names the clip set on the source whether or not it is playing, so tests that care about
    // sound also ask IsPlaying or SoundingOn.
    std::string Track() const { return source->Clip() ? source->Clip()->Name() : "none"; }

    Music* music = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST(MusicTest, ANewPlaylistStartsItsFirstTrackOrAUniformlyRandomOne) {
    MusicRig rig;
    rig.Play("Menu", false);
    EXPECT_EQ(rig.Track(), "A");
    EXPECT_TRUE(rig.source->IsPlaying());

    std::map<std::string, int> starts;
    for (int i = 0; i < 300; ++i) {
        // Switching to Game first is necessary, because asking for the playlist already playing
        // would keep its track and draw nothing new.
        rig.Play("Game");
        rig.Play("Menu");
        ++starts[rig.Track()];
    }
    ASSERT_EQ(starts.size(), 3u) << "every track of the playlist can start it";
    for (const auto& [track, count] : starts) {
        // An even choice gives each track about 100 of the 300 starts with a standard deviation
        // near 8, so the accepted 71 to 129 lies more than three deviations either way.
        EXPECT_GT(count, 70) << track;
        EXPECT_LT(count, 130) << track;
    }
}

TEST(MusicTest, AskingForTheCurrentPlaylistLetsItsTrackPlayOn) {
    MusicRig rig;
    rig.Play("Menu", false);
    rig.world.Step(2, kFrame);
    for (bool random : {true, false}) rig.Play("Menu", random);
    EXPECT_EQ(audio_scene::SoundingOn("Music"), Clips{"A"});
    rig.music->SetEnabled(false);  // so no next track hides when A ends
    rig.world.Step(1, kFrame);
    EXPECT_TRUE(rig.source->IsPlaying());
    // This is the fourth frame since A started, which ends its one second. Had the requests after
    // frame two restarted it, A would still be sounding until the sixth.
    rig.world.Step(1, kFrame);
    EXPECT_FALSE(rig.source->IsPlaying())
        << "A ended one second after it started, not after the repeated requests";
}

TEST(MusicTest, WhenATrackEndsARandomTrackOfTheSamePlaylistFollowsAtOnce) {
    MusicRig rig;
    rig.Play("Menu", false);
    Clips heard{rig.Track()};
    float length = rig.source->Clip()->Length();
    int framesOfTrack = 0;
    for (int frame = 0; frame < 80; ++frame) {
        rig.world.Step(1, kFrame);
        ASSERT_TRUE(rig.source->IsPlaying()) << "no silent frame between tracks, frame " << frame;
        // Counts the frames of the current track until they cover its length: A passes this check
        // on its fourth frame. Counting finds the end even when the same track is drawn twice in a
        // row, which comparing names would miss.
        if (++framesOfTrack * kFrame < length) continue;
        // The track ended in this frame, so what sounds now started in this same frame.
        heard.push_back(rig.Track());
        length = rig.source->Clip()->Length();
        framesOfTrack = 0;
    }
    ASSERT_GE(heard.size(), 10u);
    for (const std::string& track : heard) EXPECT_TRUE(track == "A" || track == "B" || track == "C") << track;
    // Fails only if every entry equals the first, meaning one track was repeated throughout.
    EXPECT_NE(std::count(heard.begin(), heard.end(), heard.front()), static_cast<long>(heard.size()))
        << "the tracks vary";
}

TEST(MusicTest, AOneTrackPlaylistPlaysThatTrackAgainAndAgain) {
    MusicRig rig;
    rig.Play("Game");
    // Runs well past the one second D lasts, so D has to be started again several times, and each
    // frame must show exactly one voice.
    for (int frame = 0; frame < 5 * 4; ++frame) {
        rig.world.Step(1, kFrame);
        ASSERT_EQ(audio_scene::SoundingOn("Music"), Clips{"D"}) << "frame " << frame;
    }
}

TEST(MusicTest, ALoopingSourceRepeatsTheFirstTrack) {
    MusicRig rig(true);
    rig.Play("Menu", false);
    // Far longer than A lasts. The loop keeps the source playing, so no other Menu track gets its
    // turn.
    rig.world.Step(40, kFrame);
    EXPECT_EQ(audio_scene::SoundingOn("Music"), Clips{"A"});
}

TEST(MusicTest, AnotherPlaylistReplacesTheTrackAtOnce) {
    MusicRig rig;
    rig.Play("Menu", false);
    rig.Play("Game");
    // Checked without a step in between, so the swap has to happen inside the call, with A stopped
    // and not left sounding beside D.
    EXPECT_EQ(audio_scene::SoundingOn("Music"), Clips{"D"});
    rig.Play("Silence");
    // Gives the player several frames in which it could wrongly start a follow-up track.
    rig.world.Step(8, kFrame);
    EXPECT_TRUE(audio_scene::SoundingOn("Music").empty()) << "an empty playlist plays nothing";
}

TEST(MusicTest, VolumeSetsTheMusicSource) {
    MusicRig rig;
    rig.music->SetVolume(Music::DefaultVolumeMusic);
    EXPECT_FLOAT_EQ(rig.source->Volume(), 0.8f);
    rig.music->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(rig.source->Volume(), 0.25f);
}

}  // namespace
