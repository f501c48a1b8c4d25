/*
 * Runs PanelManager frame by frame and checks when its message panels appear, how long they stay
 * and which ones wait for each other. Panel feeds one queue, while InPanel and EffectPanel share a
 * second. The enchant panel works differently: nothing is queued, and the manager reacts when the
 * panel becomes active. Since showing and hiding happen over frames, tests must step the world
 * before they look.
 */
#include "core/screens/PanelManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/sound/AudioSource.h"
#include "core/sound/SFX.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "tests/support/GameWorld.h"

namespace {

// Builds the panels, an effect animation and a sound source by hand, then wires them into the
// manager. The world takes one step before a test body starts.
struct Panels : testing_support::GameWorld {
  core::PanelManager* pm = nullptr;
  engine::Object *message = nullptr, *ingame = nullptr, *effect = nullptr, *enchant = nullptr;
  anim::Animator* animator = nullptr;
  core::SFX* sfx = nullptr;

  Panels() {
    engine::Object* ui = world().CreateObject("UI");
    message = Panel("Panel_Message", ui);
    ingame = Panel("Panel_MessageIngame", ui);
    effect = Panel("Panel_Effect", ui);
    enchant = world().CreateObject("Panel_EnchantEffect", ui);
    world().CreateObject("0", enchant);
    world().CreateObject("1", enchant);
    animator = world().CreateObject("2", enchant)->AddComponent<anim::Animator>();
    auto controller = std::make_shared<anim::AnimatorController>();
    anim::AnimatorState state;
    state.name = "Effect";
    state.clip.name = "Effect";
    // Half a second without looping gives the effect a definite end, which the growth tests rely
    // on.
    state.clip.length = 0.5f;
    state.clip.loop = false;
    anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back(state);
    controller->layers.push_back(layer);
    animator->SetController(controller);
    // Hidden before the manager is added, so a message panel found active later was shown by the
    // manager.
    for (auto* p : {message, ingame, effect, enchant}) p->SetActive(false);
    pm = ui->AddComponent<core::PanelManager>();
    pm->Panel_Message = message->ref();
    pm->Panel_MessageIngame = ingame->ref();
    pm->Panel_Effect = effect->ref();
    pm->Panel_EnchantEffect = enchant->ref();
    engine::Object* sound = world().CreateObject("SFX");
    sound->AddComponent<core::AudioSource>()->output = audio;
    sfx = sound->AddComponent<core::SFX>();
    sfx->ok = "SFX/ok";
    Step();
  }
};

// Steps frame by frame and writes down when the panel's text changed.
std::vector<std::pair<double, std::string>> Watch(Panels& p, engine::Object* panel,
                                                  double seconds) {
  std::vector<std::pair<double, std::string>> seen;
  std::string last;
  // Counts 60 frames to a second, so watching for 5 seconds takes 300 steps.
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    p.Step();
    // A hidden panel reads as empty, so the same text shown again after a gap is noted as a new
    // message.
    std::string now = panel->activeSelf() ? testing_support::GameWorld::PanelText(panel)->text : "";
    if (now != last && !now.empty()) seen.emplace_back(p.world().time().time, now);
    last = now;
  }
  return seen;
}

TEST(PanelManager, ThreeMessagesInOneFrameShowInTurnAbout1_3sApart) {
  Panels p;
  p.pm->Panel("success_Buy");
  p.pm->Panel("etc_EntranceLv", 3);
  p.pm->Panel("etc_Locked");
  auto seen = Watch(p, p.message, 5);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].second, "Bought");
  EXPECT_EQ(seen[1].second, "Level 3");
  EXPECT_EQ(seen[2].second, "Message/message_etc_Locked");  // no term: the key itself
  // The tolerance of 0.05 s is three frames at 60 frames a second.
  EXPECT_NEAR(seen[1].first - seen[0].first, 1.3, 0.05);
  EXPECT_NEAR(seen[2].first - seen[1].first, 1.3, 0.05);
}

TEST(PanelManager, TheTwoQueuesShowAtTheSameTime) {
  Panels p;
  p.pm->Panel("success_Buy");
  p.pm->InPanel("etc_EntranceLv");
  p.Step(2);
  EXPECT_TRUE(p.message->activeSelf());
  EXPECT_TRUE(p.ingame->activeSelf());
  EXPECT_EQ(testing_support::GameWorld::PanelText(p.ingame)->text, "Level");
}

TEST(PanelManager, EffectAndIngameShareOneQueue) {
  Panels p;
  p.pm->InPanel("etc_EntranceLv");
  p.pm->EffectPanel("success_Buy");
  p.Step(2);
  EXPECT_TRUE(p.ingame->activeSelf());
  EXPECT_FALSE(p.effect->activeSelf());
  // Slightly longer than the 1.3 s of an ordinary message, so the first has gone and the next in
  // the shared queue has its turn.
  p.Seconds(1.4);
  EXPECT_FALSE(p.ingame->activeSelf());
  EXPECT_TRUE(p.effect->activeSelf());
}

TEST(PanelManager, ContentKeysStayFourSeconds) {
  Panels p;
  p.pm->Panel("content_Boss");
  p.Step(2);
  // Together with the 0.4 s below this brackets the limit: still visible after 3.8 s, hidden after
  // 4.2 s.
  p.Seconds(3.8);
  EXPECT_TRUE(p.message->activeSelf());
  p.Seconds(0.4);
  EXPECT_FALSE(p.message->activeSelf());
}

TEST(PanelManager, AtTimeScaleZeroOnlyTheEffectPanelHides) {
  Panels p;
  p.pm->Panel("success_Buy");
  p.pm->EffectPanel("success_Buy");
  p.Step(2);
  // With game time stopped the message's wait stands still, while the effect panel's wait goes on.
  // After the restart the message still needs game time of its own, because the pause did not
  // count.
  p.world().time().timeScale = 0;
  p.Seconds(2.4);
  EXPECT_TRUE(p.message->activeSelf());
  EXPECT_FALSE(p.effect->activeSelf());
  p.world().time().timeScale = 1;
  p.Seconds(1.3);
  EXPECT_FALSE(p.message->activeSelf());
}

TEST(PanelManager, SuccessKeysPlayTheOkSound) {
  Panels p;
  p.pm->Panel("success_Buy");
  p.pm->InPanel("etc_EntranceLv");
  p.Step(3);
  // Two messages were shown but one sound was played, so the etc_ key stays silent.
  EXPECT_EQ(p.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/ok"), 1);
}

TEST(PanelManager, TheSameMessageStillWaitingIsNotQueuedAgain) {
  Panels p;
  p.pm->Panel("success_Buy");  // taken at once by the pump
  p.Step();
  for (int i = 0; i < 100; ++i) p.pm->Panel("etc_Locked");  // every frame of auto play
  EXPECT_EQ(p.pm->pendingMessages(), 1u);
  p.pm->Panel("etc_Locked", 2);  // another level is another message
  p.pm->Panel("etc_Locked");
  // The newest waiting entry was the one with level 2, so the plain key is accepted again. Only an
  // equal message at the end of the queue is held back; a search through the whole queue would
  // give 2 here.
  EXPECT_EQ(p.pm->pendingMessages(), 3u);
}

TEST(PanelManager, TheGrowthEffectPlaysOnceAndHides) {
  Panels p;
  // Activating the panel is the whole trigger; the manager notices it during the next step.
  p.enchant->SetActive(true);
  p.Step();
  EXPECT_TRUE(p.pm->effectPlaying());
  EXPECT_EQ(p.animator->GetCurrentAnimatorStateInfo().name, "Effect");
  // Outlasts the 0.5 s clip by six frames, leaving time to hide the panel and switch the animator
  // off.
  p.Seconds(0.6);
  EXPECT_FALSE(p.enchant->activeSelf());
  EXPECT_FALSE(p.pm->effectPlaying());
  EXPECT_FALSE(p.animator->enabled());
}

TEST(PanelManager, AnEffectPanelHiddenMidwayDoesNotStickItsFlag) {
  Panels p;
  p.enchant->SetActive(true);
  p.Step(3);
  ASSERT_TRUE(p.pm->effectPlaying());
  // The clip has not finished, so the flag must be cleared because the panel is inactive, not
  // because the animation ended. A flag left standing would make the effect seem to play on.
  p.enchant->SetActive(false);  // hidden by someone else mid-animation
  p.Step();
  EXPECT_FALSE(p.pm->effectPlaying());
  p.enchant->SetActive(true);
  p.Step();
  EXPECT_TRUE(p.pm->effectPlaying());
  // normalizedTime is a fraction of the clip, so 0.2 of 0.5 s means the effect is still within its
  // first 0.1 s.
  EXPECT_LT(p.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2);
}

}  // namespace
