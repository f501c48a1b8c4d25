/*
 * Tests the audio output that keeps a list of play and stop requests in place of sound. Each
 * request is stored with the volume and mute flag in force at that moment, so the order of setter
 * and play calls decides what the list holds.
 */
#include "platform/audio/NullAudio.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace audio {
namespace {

using Kind = AudioRequest::Kind;

TEST(NullAudioTest, RecordsWhatWasAskedToPlayInOrder) {
  NullAudio audio;
  AudioBackend& out = audio;  // the game sees only the interface
  out.PlayMusic("BGM/title");
  out.SetEffectVolume(0.5f);
  out.PlayEffect("SFX/ok");
  out.PlayEffect("SFX/ok");
  out.SetMuted(true);
  out.PlayEffect("SFX/jump");
  out.PlayMusic("BGM/map_1");
  out.StopMusic();

  // The setters add no entry of their own: eight calls leave six requests. Effects carry the
  // effect volume, 0.5 here, while music and StopMusic carry the music volume, still 1.
  std::vector<AudioRequest> expected = {
      {Kind::Music, "BGM/title", 1, false},  {Kind::Effect, "SFX/ok", 0.5f, false},
      {Kind::Effect, "SFX/ok", 0.5f, false}, {Kind::Effect, "SFX/jump", 0.5f, true},
      {Kind::Music, "BGM/map_1", 1, true},   {Kind::StopMusic, "", 1, true},
  };
  EXPECT_EQ(audio.requests(), expected);
  EXPECT_EQ(audio.Count(Kind::Effect, "SFX/ok"), 2);
  EXPECT_EQ(audio.Count(Kind::Music, "BGM/title"), 1);
  audio.ClearRequests();
  EXPECT_TRUE(audio.requests().empty());
}

TEST(NullAudioTest, OneTrackAtATime) {
  NullAudio audio;
  EXPECT_EQ(audio.currentMusic(), "");
  audio.PlayMusic("BGM/title");
  audio.PlayMusic("BGM/map_1");
  EXPECT_EQ(audio.currentMusic(), "BGM/map_1");
  audio.PlayMusic("BGM/map_1");  // asked again: starts again from the beginning
  EXPECT_EQ(audio.Count(Kind::Music, "BGM/map_1"), 2);
  audio.StopMusic();
  EXPECT_EQ(audio.currentMusic(), "");
}

TEST(NullAudioTest, VolumesAreHeldFromZeroToOne) {
  // NaN needs its own care: it fails every ordered comparison, so a plain clamp can let it
  // through. It has to end as 0, and infinity as 1.
  struct Case {
    float asked, kept;
  } cases[] = {{0.8f, 0.8f},
               {0, 0},
               {1, 1},
               {-0.5f, 0},
               {3, 1},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), 1}};
  NullAudio audio;
  for (const Case& c : cases) {
    audio.SetMusicVolume(c.asked);
    audio.SetEffectVolume(c.asked);
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.kept) << c.asked;
    EXPECT_FLOAT_EQ(audio.effectVolume(), c.kept) << c.asked;
  }
}

TEST(NullAudioTest, MuteKeepsTheVolumes) {
  NullAudio audio;
  audio.SetMusicVolume(0.8f);
  audio.SetMuted(true);
  EXPECT_TRUE(audio.muted());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f);
  audio.SetMuted(false);
  EXPECT_FALSE(audio.muted());
}

TEST(NullAudioTest, AnEffectPlaysAtItsScaleOfTheEffectVolume) {
  // The scale is held to the range 0 to 1 and then multiplied by the effect volume 0.8: 0.5 gives
  // 0.4, while 3 counts as 1 and gives 0.8, so a scale can't make an effect louder than its
  // volume.
  struct Case {
    float scale, heard;
  } cases[] = {{0.5f, 0.4f},
               {1, 0.8f},
               {0, 0},
               {-1, 0},
               {3, 0.8f},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), 0.8f}};
  NullAudio audio;
  audio.SetEffectVolume(0.8f);
  for (const Case& c : cases) {
    // Emptied so that entry 0 belongs to this case.
    audio.ClearRequests();
    audio.PlayEffect("SFX/ok", c.scale);
    ASSERT_EQ(audio.requests().size(), 1u);
    EXPECT_FLOAT_EQ(audio.requests()[0].volume, c.heard) << c.scale;
  }
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.8f) << "a scale changes no volume";
}

TEST(NullAudioTest, ClipLengthsAreWhatTheTestSays) {
  NullAudio audio;
  audio.SetClipLength("SFX/item", 0.4f);
  EXPECT_FLOAT_EQ(audio.ClipLength("SFX/item"), 0.4f);
  EXPECT_FLOAT_EQ(audio.ClipLength("SFX/other"), 0);
}

}  // namespace
}  // namespace audio
