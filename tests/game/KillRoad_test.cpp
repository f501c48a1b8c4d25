// The road of one kill, frame by frame, on a small fixture: a level-1 character on a
// flat floor, a stationary monster half a unit ahead, one item and coins to drop at
// rate 100, a basic skill of three hits, guide mission 0 active and the story's hunt
// of that monster current, and every draw scripted. The cast, the hits and their
// numbers, the kill's drops, experience, counters and save, the death pose, the fade,
// the revive, and the loot picked up and saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/Database.h"
#include "core/save/SaveCodec.h"
#include "core/screens/InfoText.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterCalc.h"
#include "field/skills/DamagePopup.h"
#include "items/loot/Item.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/video/SpriteRenderer.h"
#include "progression/achievements/Achievement.h"
#include "progression/guide/Guide.h"
#include "progression/quests/Quest.h"
#include "progression/story/Story_Main.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::FightRig;

constexpr int kMonster = 100;  // a monster of region 1: region achievement 200
constexpr int kItem = 3010000;
constexpr int kCoins = 12;
constexpr int kHp = 30;
constexpr int kExp = 3;
constexpr int kHuntStep = 102;  // the story step that hunts kMonster

struct KillRoad : FightRig {
  field::Monster* monster = nullptr;
  std::vector<std::string> counted;
  int64_t coinsBefore = 0;

  // The story's first two steps claimed and its hunt accepted, so that the map's story
  // selects the hunt as it starts; a new account's guide starts at mission 0.
  KillRoad()
      : FightRig(testing_support::CharacterSpec{
            .story = {{100, 1, 1}, {101, 1, 1}, {kHuntStep, 0, 0}}}) {
    monster =
        &MonsterAt(testing_support::MonsterRow(
                       {.id = kMonster, .lv = 1, .attack = 0, .hp = kHp, .exp = kExp, .speed = 0}),
                   kHeroX + 0.5f);
    Drops({{kMonster, 3000000, kCoins, kCoins, 100}, {kMonster, kItem, 1, 1, 100}});
    SkillValues(0, 3, 3, 0.6f, 0);
    Record();
    coinsBefore = db().coin;
  }

  // Each counter the kill raises, in order, on its way to its room.
  void Record() {
    auto* calc = monster->object().GetComponent<field::MonsterCalc>();
    auto wrap = [this](std::function<void(int)>& counter, std::string name) {
      counter = [this, name, on = counter](int id) {
        counted.push_back(name + " " + std::to_string(id));
        if (on) on(id);
      };
    };
    wrap(calc->questPlus, "quest");
    wrap(calc->achievePlus, "achievement");
    wrap(calc->guidePlus, "guide");
    wrap(calc->storyMonster, "story");
  }

  tables::SaveData Stored() {
    return core::DecodeSave(prefs->GetString("data"), *db().storage.cipher);
  }
};

int64_t SumOf(const std::vector<std::string>& numbers) {
  int64_t sum = 0;
  for (const auto& n : numbers) sum += std::stoll(n);
  return sum;
}

TEST(KillRoad, OneCastKillsDropsPaysCountsSavesFadesRevivesAndItsLootIsPickedUp) {
  KillRoad f;
  const progression::Guide* guide = progression::Guide::Instance();
  const progression::Story_Main* story = progression::Story_Main::Instance();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(guide->activeId, 0);
  ASSERT_NE(progression::Guide::Saved(f.db(), 0), nullptr);
  EXPECT_EQ(progression::Guide::Saved(f.db(), 0)->count, 0);
  EXPECT_EQ(story->currentStep, kHuntStep);
  f.Steps(1);  // the monster starts: its first patrol choice
  auto draws = testing_support::FieldDraws(f.world());
  // Three hits (hit, critical, guard, spread each), then the coins (amount, chance) and
  // the item (chance, the bound before each pass).
  draws.Floats({1, 10000.1f, 1, 10000.1f, 1, 10000.1f, 1, 1})
      .Ints({10000, -10, 10000, 0, 10000, 10, kCoins, 1, 1});
  // Revived, it patrols again: to stand, 2 s at a time.
  draws.Ints({0, 0, 0}).Floats({2, 2, 2});

  // The step of the blow, seen between the physics and the frame's own calls.
  int64_t hpAtTheStep = 0;
  bool deadAtTheStep = true;
  const int hook = f.world().AddHook(engine::Phase::ContactEvents, [&] {
    hpAtTheStep = f.monster->hp;
    deadAtTheStep = f.monster->die;
  });
  f.PressSlot(0);  // the cast: the skill is made at the character
  EXPECT_EQ(f.monster->hp, kHp);
  f.Steps(1);
  f.world().RemoveHook(hook);
  const std::vector<std::string> first = f.Numbers();
  ASSERT_EQ(first.size(), 1u) << "the first number shows with the blow";
  EXPECT_FALSE(deadAtTheStep) << "the kill is handled after the physics step";
  EXPECT_LT(hpAtTheStep, 0) << "the three hits came off at once";

  // The kill, in the same frame's monster step.
  EXPECT_TRUE(f.monster->die);
  EXPECT_TRUE(f.monster->guard);
  EXPECT_EQ(f.monster->hp, 0);
  EXPECT_EQ(f.Loot().size(), 2u) << "the coins and the item";
  EXPECT_EQ(f.slot().exp, kExp);
  EXPECT_EQ(core::InfoText::Instance()->lines().back(), "\nExperience +3");
  EXPECT_EQ(f.counted, (std::vector<std::string>{"quest 101", "quest 201", "achievement 107",
                                                 "guide 0", "achievement 200", "story 100"}));
  const tables::SaveData saved = f.Stored();
  ASSERT_EQ(saved.slots.size(), 1u);
  EXPECT_EQ(saved.slots[0]->exp, kExp) << "the kill is saved";
  for (int quest : {101, 201}) {
    const tables::QuestList* counted = progression::Quest::Saved(f.db(), quest);
    ASSERT_NE(counted, nullptr) << "quest " << quest;
    EXPECT_EQ(counted->count, 1) << "quest " << quest;
  }
  for (int achievement : {107, 200}) {
    const tables::AchievementList* counted = progression::Achievement::Saved(f.db(), achievement);
    ASSERT_NE(counted, nullptr) << "achievement " << achievement;
    EXPECT_EQ(counted->count, 1) << "achievement " << achievement;
  }
  const tables::GuideList* guided = progression::Guide::Saved(f.db(), 0);
  ASSERT_NE(guided, nullptr);
  EXPECT_EQ(guided->count, 1) << "guide mission 0";
  const tables::Story_MainList* hunted = progression::Story_Main::Saved(f.db(), kHuntStep);
  ASSERT_NE(hunted, nullptr);
  EXPECT_EQ(hunted->count, 1) << "the story's hunt";
  EXPECT_EQ(saved.quest, f.db().quest) << "with its counters";
  EXPECT_EQ(saved.achieve, f.db().achieve);
  EXPECT_EQ(saved.guide, f.db().guide);
  EXPECT_EQ(saved.slots[0]->story_Main, f.slot().story_Main);

  // The death pose waits for the third number, 0.24 s after the first.
  int frames = 0;
  while (f.Numbers().size() < 3 && frames < 30) {
    EXPECT_FALSE(f.monster->sw) << "no death pose before the last number";
    f.Steps(1);
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(SumOf(f.Numbers()), kHp - hpAtTheStep) << "the numbers are the hits taken";
  f.Steps(1);
  EXPECT_TRUE(f.monster->sw) << "the death pose follows the last number";
  EXPECT_FALSE(f.monster->child(field::Monster::kNameChild)->GetComponent<ui::Canvas>()->enabled());

  // The fade-out starts once the pose has played, and takes 0.4 s.
  auto& sprite =
      *f.monster->child(field::Monster::kSpriteChild)->GetComponent<video::SpriteRenderer>();
  ASSERT_TRUE(f.runner.StepUntil([&] { return sprite.color.a < 1; }, 60, 0.02));
  int fading = 0;
  while (sprite.color.a > 0 && fading < 60) {
    f.Steps(1);
    ++fading;
  }
  EXPECT_NEAR(fading, 20, 1) << "0.4 s";

  // 7 s later it is back where it started, with full HP, fading in and untouchable.
  f.Steps(345);
  EXPECT_TRUE(f.monster->die);
  f.Steps(10);
  EXPECT_FALSE(f.monster->die);
  EXPECT_EQ(f.monster->hp, kHp);
  EXPECT_FLOAT_EQ(f.monster->object().position().x, FightRig::kHeroX + 0.5f);
  EXPECT_TRUE(f.monster->guard);
  f.Steps(25);
  EXPECT_FALSE(f.monster->guard) << "targetable once faded in";

  // The loot has long landed; the character steps on each piece.
  std::vector<items::Item*> loot = f.Loot();
  ASSERT_EQ(loot.size(), 2u);
  for (items::Item* piece : loot) EXPECT_TRUE(piece->eat) << "landed";
  for (items::Item* piece : loot) {
    auto kept = piece->ref<items::Item>();
    f.PutAt(piece->object().position().x, FightRig::kGround + 0.4f);
    ASSERT_TRUE(f.runner.StepUntil([&] { return !kept || kept->flying; }, 30, 0.02));
  }
  f.Steps(40);
  EXPECT_TRUE(f.Loot().empty()) << "picked up, flown and faded";
  EXPECT_EQ(f.db().coin, f.coinsBefore + kCoins);
  int held = 0;
  for (const auto& s : f.items().etcInfo)
    if (s->id == kItem) held += s->quantity;
  EXPECT_EQ(held, 1);
  const tables::SaveData after = f.Stored();
  EXPECT_EQ(after.coin, f.coinsBefore + kCoins) << "the pick-ups are saved";
  bool savedItem = false;
  for (const auto& s : after.etcInfo) savedItem = savedItem || (s->id == kItem && s->quantity == 1);
  EXPECT_TRUE(savedItem);
  EXPECT_EQ(draws.unscripted(), 0);
}

}  // namespace
