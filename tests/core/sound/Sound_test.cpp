/*
 * Checks when sound effects and music start, how many may sound at once and how loud they are. SFX
 * and BGM play through the AudioSource on their own object, and those sources share one output
 * that records each request by kind and clip, so a test counts requests and reads volumes instead
 * of listening. Volumes come from the stored preferences, which the sliders write, and are applied
 * again at intervals, so a test lets time pass after changing one. Some sounds and routines run on
 * game time and others on real time, which the time scale tells apart.
 */
#include <gtest/gtest.h>

#include "core/sound/AudioSource.h"
#include "core/sound/BGM.h"
#include "core/sound/BGM_Slider.h"
#include "core/sound/SFX.h"
#include "core/sound/SFX_Slider.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/DebugLog.h"
#include "platform/ui/Slider.h"
#include "tables/GameContent.h"
#include "tests/support/GameWorld.h"

namespace {

using Kind = audio::AudioRequest::Kind;

// One effect source and one music source on the same output, both reading the preferences a test
// can write to. The closing Step lets the components start, so the title track is already playing
// when a test begins.
struct Sound : testing_support::GameWorld {
  core::SFX* sfx = nullptr;
  core::BGM* bgm = nullptr;
  core::AudioSource *effects = nullptr, *music = nullptr;

  Sound() {
    engine::Object* o = world().CreateObject("SFX");
    effects = o->AddComponent<core::AudioSource>();
    effects->output = audio;
    sfx = o->AddComponent<core::SFX>();
    sfx->preferences = prefs;
    sfx->item = "SFX/item";
    sfx->monster_Die = "SFX/monster_Die";
    sfx->enchant = "SFX/enchant";
    sfx->enchant_success = "SFX/enchant_success";
    for (int i = 0; i < 8; ++i) {
      sfx->skill[i] = "SFX/skill_" + std::to_string(i);
      sfx->skill_Damage[i] = "SFX/skillDamage_" + std::to_string(i);
    }
    engine::Object* m = world().CreateObject("BGM");
    music = m->AddComponent<core::AudioSource>();
    music->output = audio;
    music->music = true;
    bgm = m->AddComponent<core::BGM>();
    bgm->preferences = prefs;
    bgm->bgm = {"BGM/title", "BGM/region_1"};
    // The item sound holds one of its places for the length of its clip, so the limit test needs a
    // known length.
    audio->SetClipLength("SFX/item", 0.5f);
    Step();
  }
  // Requests since the fixture was built. The count is not reset, so later checks in a test
  // include the earlier sounds.
  int Effects(const std::string& clip) { return audio->Count(Kind::Effect, clip); }
};

// An absent preference counts as 1. Effects use the preference as it is, music multiplies it by
// 0.8: 1 gives 0.8, and 0.5 gives 0.4.
TEST(Sound, VolumesDefaultToFullWithMusicAtEightTenths) {
  Sound s;
  s.Step();
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 1.0f);
  s.prefs->SetFloat("bgm", 0.5f);
  s.prefs->SetFloat("sfx", 0.25f);
  // A changed preference is picked up by a routine that runs at intervals, not at the moment it is
  // stored.
  s.Seconds(0.15);
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 0.25f);
}

// Mute and volume are kept apart: the routine goes on setting the volume to 0.5 while the output
// stays at 0. Lifting the mute brings the volume back at once, with no frame in between.
TEST(Sound, AMutedSourceStaysSilentWhileItsVolumeFollowsThePreference) {
  Sound s;
  s.prefs->SetFloat("sfx", 0.5f);
  s.effects->SetMute(true);
  s.music->SetMute(true);
  s.Seconds(0.25);  // the volumes are set again meanwhile
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 0);
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), 0);
  EXPECT_FLOAT_EQ(s.effects->volume(), 0.5f) << "the volume is kept";
  s.effects->SetMute(false);
  s.music->SetMute(false);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 0.5f);
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), 0.8f);
}

// Asking for the track that is already playing is ignored, so two calls for region_1 make one
// request. Going back to the title is a change of track and does start it.
TEST(Sound, TheTitlePlaysFirstAndTheSameTrackIsNotRestarted) {
  Sound s;
  EXPECT_EQ(s.audio->currentMusic(), "BGM/title");
  s.bgm->Play_Map("BGM/region_1");
  s.bgm->Play_Map("BGM/region_1");
  EXPECT_EQ(s.audio->Count(Kind::Music, "BGM/region_1"), 1);
  s.bgm->Play_Title();
  EXPECT_EQ(s.audio->currentMusic(), "BGM/title");
}

TEST(Sound, AFourthItemSoundIsDroppedNotQueued) {
  Sound s;
  for (int i = 0; i < 4; ++i) s.sfx->Play_Item();
  // A place is taken at the call, before the sound starts: three are in use while no request has
  // reached the output yet.
  EXPECT_EQ(s.sfx->itemPlaying(), 3);
  EXPECT_EQ(s.Effects("SFX/item"), 0);  // after the small delay
  s.Seconds(0.05);
  EXPECT_EQ(s.Effects("SFX/item"), 3);
  // The places come free once the clip's length has passed. The count staying at 3 shows that the
  // fourth call was dropped and did not wait for a place.
  s.Seconds(0.5);  // the clip's length
  EXPECT_EQ(s.sfx->itemPlaying(), 0);
  EXPECT_EQ(s.Effects("SFX/item"), 3);
  s.sfx->Play_Item();
  s.Seconds(0.05);
  EXPECT_EQ(s.Effects("SFX/item"), 4);
}

// Same scheme as for items with a limit of four: of six calls in one frame the last two are lost.
TEST(Sound, MonsterDeathsAreLimitedToFour) {
  Sound s;
  for (int i = 0; i < 6; ++i) s.sfx->Play_Monster_Die();
  EXPECT_EQ(s.sfx->monsterDiePlaying(), 4);
  s.Seconds(0.1);
  EXPECT_EQ(s.Effects("SFX/monster_Die"), 4);
}

TEST(Sound, AtTimeScaleZeroGameTimeSoundsWaitButGrowthSoundsDoNot) {
  Sound s;
  s.world().time().timeScale = 0;
  s.prefs->SetFloat("sfx", 0.5f);
  s.sfx->Play_Item();
  s.sfx->Play_SkillDamage(1003);
  s.sfx->Play_Enchant();
  s.sfx->Play_Enchant_Success();
  s.Seconds(0.3);
  EXPECT_EQ(s.Effects("SFX/enchant"), 1);
  EXPECT_EQ(s.Effects("SFX/enchant_success"), 0);
  s.Seconds(1.1);
  EXPECT_EQ(s.Effects("SFX/enchant_success"), 1);
  EXPECT_EQ(s.Effects("SFX/item"), 0);
  EXPECT_EQ(s.Effects("SFX/skillDamage_3"), 0);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 1.0f);  // the volume routine stands still too
  s.world().time().timeScale = 1;
  s.Seconds(0.2);
  EXPECT_EQ(s.Effects("SFX/item"), 1);
  EXPECT_EQ(s.Effects("SFX/skillDamage_3"), 1);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 0.5f);
}

// The last three digits of the id are the index, whatever the slot: 2003 plays skill_3 and 3007
// plays skill_7. There are eight clips, so index 8 is refused, as are ids below 1000 and unknown
// operations. The good cases use different indexes, so each clip's count is exactly 1.
TEST(Sound, SkillSoundsGoByTheIndexWithinTheSlot) {
  Sound s;
  struct Case {
    const char* operation;
    bool found;
    const char* clip;
  } cases[] = {{"Play_Skill_1000", true, "SFX/skill_0"},
               {"Play_Skill_2003", true, "SFX/skill_3"},  // a slot-1 character
               {"Play_Skill_3007", true, "SFX/skill_7"},
               {"Play_Skill_1008", false, ""},
               {"Play_Skill_0999", false, ""},
               {"Play_Skill_12", false, ""},
               {"Play_Dance_1000", false, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(s.sfx->PlayByName(c.operation), c.found) << c.operation;
    if (c.found) {
      // No time passes before this check, so a skill sound starts at once, while the skill damage
      // sound below needs its short delay.
      EXPECT_EQ(s.Effects(c.clip), 1) << c.operation;
    }
  }
  EXPECT_TRUE(s.sfx->PlayByName("Play_SkillDamage_2001"));
  s.Seconds(0.05);
  EXPECT_EQ(s.Effects("SFX/skillDamage_1"), 1);
}

TEST(Sound, SlidersShowTheStoredVolumeAndStoreTheirOwn) {
  testing_support::GameWorld w;
  engine::Object* o = w.world().CreateObject("Music");
  auto* slider = o->AddComponent<ui::Slider>();
  auto* music = o->AddComponent<core::BGM_Slider>();
  music->preferences = w.prefs;
  w.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);  // absent means 1
  w.Seconds(0.15);
  // The default of -1 tells a stored 1 from a missing key: the slider writes its value even if
  // nobody moved it.
  EXPECT_FLOAT_EQ(w.prefs->GetFloat("bgm", -1), 1.0f);
  slider->SetValue(0.3f);
  w.Seconds(0.15);
  EXPECT_FLOAT_EQ(w.prefs->GetFloat("bgm", -1), 0.3f);
  // Both stored values, 1 and then 0.3, must have been flushed.
  EXPECT_GE(w.prefs->flushCount(), 2);

  w.prefs->SetFloat("sfx", 0.6f);
  ui::Slider* effectSlider = nullptr;
  {
    engine::ConstructionScope scope(w.world());  // fields set before it wakes
    engine::Object* e = w.world().CreateObject("Effects");
    effectSlider = e->AddComponent<ui::Slider>();
    e->AddComponent<core::SFX_Slider>()->preferences = w.prefs;
  }
  // Read without a Step: the slider has to take the stored volume when the scope ends and its
  // objects wake.
  EXPECT_FLOAT_EQ(effectSlider->value(), 0.6f);
}

// Looks up each clip name in the folders the build uses, so a renamed or missing sound fails here
// by name. Skills run from 0 to 7 and regions from 1 to 6.
TEST(Sound, TheBuildSynthesisesEveryClipTheGameNames) {
  auto clips = audio::ClipLibrary::Searching(tables::SoundFolders(), [](const std::string&) {});
  std::vector<std::string> names = {"SFX/item",         "SFX/potion",   "SFX/box",
                                    "SFX/lv",           "SFX/ok",       "SFX/jump",
                                    "SFX/dash",         "SFX/teleport", "SFX/portal",
                                    "SFX/monster_Die",  "SFX/enchant",  "SFX/enchant_success",
                                    "SFX/enchant_fail", "BGM/title"};
  for (int i = 0; i < 8; ++i) {
    names.push_back("SFX/skill_" + std::to_string(i));
    names.push_back("SFX/skillDamage_" + std::to_string(i));
  }
  for (int r = 1; r <= 6; ++r) names.push_back("BGM/region_" + std::to_string(r));
  for (const auto& n : names) EXPECT_TRUE(clips.Resolve(n)) << n;
  // Compared with the build flag and not with a fixed value, so the test holds in both kinds of
  // build.
  EXPECT_EQ(clips.Resolve("RPG3_LightMagic2_LightImpact04").has_value(), engine::kDevelopmentBuild)
      << "the sound test's clip is made for development builds only";
}

}  // namespace
