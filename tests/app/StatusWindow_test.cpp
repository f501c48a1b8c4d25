// The status display, the skill panel, the pet and auto play in a real window (Xvfb in
// CI), from a save that holds the pet (purchase 302, pet level 1) with a level-12
// character in map 108: the HP, MP and experience bars; the character sheet, the skill
// panel and the pet panel opened from the menu; the pet following the character; auto
// play hunting under its banner. The screenshots are kept for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/save/Database.h"
#include "core/screens/Menu.h"
#include "core/screens/Slots.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerAuto.h"
#include "field/pet/Pet.h"
#include "field/pet/Pet_Move.h"
#include "field/skills/SkillButtonManager.h"
#include "field/stats/Stat.h"
#include "field/status/StatusBar.h"
#include "field/status/StatusText.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "platform/video/SpriteRenderer.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

constexpr const char* kScene = "Map00108";
constexpr const char* kName = "Quomb Hero";
constexpr engine::Color kHpFill{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color kMpFill{0.25f, 0.45f, 0.95f, 1};
constexpr engine::Color kWindowBack{0.07f, 0.09f, 0.14f, 1};

bool EnterWithPet(testing_support::GameInWindow& game) {
  engine::World& world = game.world;
  // The name sign-in gave, which the name plate and the sheet show.
  engine::Object* auth = world.CreateObject("Online_Auth");
  world.KeepAcrossLoads(auth);
  auth->AddComponent<online::Online_Auth>()->playerName = kName;
  if (!world.LoadSceneNow(scenes::kSlotsScene)) return false;
  game.Frames(3);
  world.FindObjectOfType<core::Slots>()->Play(0);
  core::Database& db = *game.db;
  db.slot->lv = 12;
  db.slot->map = 108;
  db.purchase.emplace_back(field::Stat::kPetPass);
  db.petLv = 1;
  db.Save();
  for (int i = 0; i < 900 && world.ActiveSceneName() != kScene; ++i) game.Frames(1);
  game.Frames(150);
  return world.ActiveSceneName() == kScene;
}

void Press(core::Menu& menu, size_t icon) {
  menu.icon[icon]->GetComponent<ui::Button>()->Click();
}

// The HUD's bar of that name (monsters carry bars of their own names).
const engine::Object& Bar(engine::World& world, const std::string& name) {
  for (auto* bar : world.FindObjectsOfType<field::StatusBar>())
    if (bar->object().name == name) return bar->object();
  ADD_FAILURE() << "no bar " << name;
  return *world.Find("Player(Clone)");
}

bool Shown(const engine::Component& window) {
  return window.object().GetComponent<ui::Canvas>()->enabled();
}

TEST(StatusWindow, BarsSheetSkillPanelPetAndAutoPlayAreSeen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  ASSERT_TRUE(EnterWithPet(game));

  // The bars, and the pet that followed the character as it walked right.
  auto* in = world.FindObjectOfType<input::Input>(true);
  in->Inject(input::KeyEvent{input::Key::Right, true, false});
  game.Frames(90);
  in->Inject(input::KeyEvent{input::Key::Right, false, false});
  game.Frames(60);
  auto bars = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(bars);
  testing_support::SaveForPeople(*bars, "quomb-17-bars-and-pet");
  EXPECT_GT(CountNear(*bars, BoxOf(Bar(world, "Hp")), kHpFill, 30), 500) << "a full HP bar";
  EXPECT_GT(CountNear(*bars, BoxOf(Bar(world, "Mp")), kMpFill, 30), 500) << "a full MP bar";
  engine::Object* hero = world.Find("Player(Clone)");
  ASSERT_NE(hero, nullptr);
  auto* pet = world.FindObjectOfType<field::Pet_Move>();
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(pet->object().children()[0]->GetComponent<video::SpriteRenderer>()->enabled());
  EXPECT_LT(std::fabs(pet->object().position().x - hero->position().x), 1.5f)
      << "the pet keeps beside the character";
  auto* plate = hero->FindChild("Name")->children()[0]->GetComponent<ui::WorldText>();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->text, kName);

  auto* menu = world.FindObjectOfType<core::Menu>();
  ASSERT_NE(menu, nullptr);
  Press(*menu, 0);
  game.Frames(10);
  auto* sheet = world.FindObjectOfType<field::StatusText>();
  ASSERT_TRUE(Shown(*sheet));
  auto sheetShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(sheetShot);
  testing_support::SaveForPeople(*sheetShot, "quomb-17-character-sheet");
  EXPECT_EQ(sheet->nickname->text, kName);
  EXPECT_EQ(sheet->statName->text.rfind("Lv\nEXP\nCombat power", 0), 0u);
  EXPECT_GT(Ink(*sheetShot, BoxOf(sheet->statName->object()), kWindowBack), 800);
  EXPECT_GT(Ink(*sheetShot, BoxOf(sheet->statVal->object()), kWindowBack), 300);
  sheet->Back();

  Press(*menu, 1);
  game.Frames(5);
  auto* skills = field::SkillButtonManager::Instance();
  ASSERT_TRUE(Shown(*skills));
  auto skillShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(skillShot);
  testing_support::SaveForPeople(*skillShot, "quomb-17-skill-panel");
  EXPECT_GT(Ink(*skillShot, BoxOf(*skills->content->children()[0]), kWindowBack), 2000)
      << "the first skill's row";
  skills->Back();

  Press(*menu, 2);
  game.Frames(5);
  auto* panel = field::Pet::Instance();
  ASSERT_TRUE(Shown(*panel));
  EXPECT_FALSE(panel->panel->activeSelf());
  auto petShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(petShot);
  testing_support::SaveForPeople(*petShot, "quomb-17-pet-panel");
  EXPECT_EQ(panel->lv->text, "Lv.1");
  EXPECT_GT(Ink(*petShot, BoxOf(*world.Find("Picture")), kWindowBack), 500) << "the pet's picture";
  panel->Back();

  // Auto play hunts under its banner.
  auto* controls = field::Controller::Instance();
  controls->Auto();
  ASSERT_TRUE(controls->auto_);
  const int exp = game.db->slot->exp;
  const int lv = game.db->slot->lv;
  game.Frames(60 * 20);
  auto* autoPlay = controls->object().GetComponent<field::ControllerAuto>();
  auto huntShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(huntShot);
  testing_support::SaveForPeople(*huntShot, "quomb-17-auto-play");
  engine::Object* banner = autoPlay->autoText.Get();
  ASSERT_TRUE(banner->activeInHierarchy());
  EXPECT_EQ(banner->children()[0]->GetComponent<ui::Text>()->text, "Auto play");
  EXPECT_GT(Ink(*huntShot, BoxOf(*banner), {0, 0, 0, 1}), 1000) << "the banner is drawn";
  EXPECT_TRUE(game.db->slot->exp > exp || game.db->slot->lv > lv) << "it hunted";
}

}  // namespace
