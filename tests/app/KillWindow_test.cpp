// Map 101 in a real window (Xvfb in CI): its monsters patrolling, two of them hit and
// chasing under their labels and bars, a cast's damage numbers over the first, and the
// loot on the ground after the kill. The screenshots are kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/screens/Slots.h"
#include "field/maps/MapManager.h"
#include "field/monsters/Monster.h"
#include "field/player/Player.h"
#include "field/player/PlayerAttack.h"
#include "items/loot/Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/video/Camera.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::Box;
using testing_support::CountNear;

constexpr engine::Color kLabel{1, 1, 1, 1};               // a monster of the character's level
constexpr engine::Color kNumberTop{1, 0.976f, 0.58f, 1};  // #FFF994
constexpr engine::Color kNumberBottom{1, 0.81f, 0, 1};    // #FFCF00
constexpr engine::Color kCoin{1, 0.82f, 0.25f, 1};

// The screen box around a world point, w by h world units, the point at its bottom.
Box Around(const video::Camera& camera, engine::Vec3 at, float w, float h) {
  engine::Vec2 a = camera.WorldToDraw({at.x - w / 2, at.y + h, 0});
  engine::Vec2 b = camera.WorldToDraw({at.x + w / 2, at.y, 0});
  return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
          static_cast<int>(b.y)};
}

TEST(KillWindow, MonstersUnderTheirLabelsACastsNumbersAndTheLootOfAKill) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  game.Frames(3);
  world.FindObjectOfType<core::Slots>()->Play(0);
  game.db->slot->map = 101;
  game.db->Save();
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00101"; ++i) game.Frames(1);
  ASSERT_EQ(world.ActiveSceneName(), "Map00101");
  game.Frames(90);
  engine::Object* player = field::MapManager::Instance()->player();
  ASSERT_NE(player, nullptr);
  auto monsters = world.FindObjectsOfType<field::Monster>();
  ASSERT_EQ(monsters.size(), 3u);
  auto* input = world.FindObjectOfType<input::Input>(true);
  auto cast = [&] {
    input->Inject(input::KeyEvent{input::Key::Num1, true, false});
    game.Frames(1);
    input->Inject(input::KeyEvent{input::Key::Num1, false, false});
    game.Frames(40);  // past the attack window
  };
  // Beside a monster, facing it, out of the way of its touch.
  auto beside = [&](field::Monster* m) {
    const engine::Vec3 at = m->object().position();
    player->SetPosition({at.x - 0.9f, player->position().y, 0});
    player->localScale.x = std::abs(player->localScale.x);
    game.Frames(2);
  };
  beside(monsters[1]);
  cast();
  beside(monsters[0]);
  cast();
  ASSERT_LT(monsters[0]->hp, monsters[0]->hp_Max);
  ASSERT_LT(monsters[1]->hp, monsters[1]->hp_Max);
  game.Frames(120);  // the second comes chasing into view
  const video::Camera& camera = *video::Camera::Main(world);

  auto labels = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(labels);
  testing_support::SaveForPeople(*labels, "quomb-15a-labels");
  for (field::Monster* m : {monsters[0], monsters[1]}) {
    ASSERT_TRUE(m->child(field::Monster::kNameChild)->GetComponent<ui::Canvas>()->enabled());
    const engine::Vec3 label = m->child(field::Monster::kNameChild)->position();
    EXPECT_GT(
        CountNear(*labels, Around(camera, {label.x, label.y - 0.15f, 0}, 3.2f, 0.3f), kLabel, 40),
        40)
        << "the white label over monster " << m->object().name;
  }

  // Casts until the first monster dies, shot while its numbers rise.
  bool shotNumbers = false;
  for (int i = 0; i < 20 && !monsters[0]->die; ++i) {
    beside(monsters[0]);
    input->Inject(input::KeyEvent{input::Key::Num1, true, false});
    game.Frames(1);
    input->Inject(input::KeyEvent{input::Key::Num1, false, false});
    game.Frames(4);
    if (!shotNumbers) {
      auto numbers = testing_support::Shoot(world, *game.window);
      ASSERT_TRUE(numbers);
      testing_support::SaveForPeople(*numbers, "quomb-15a-cast");
      const engine::Vec3 at = monsters[0]->object().position();
      const Box over = Around(camera, {at.x, at.y + 0.5f, 0}, 2, 1.5f);
      EXPECT_GT(
          CountNear(*numbers, over, kNumberTop, 30) + CountNear(*numbers, over, kNumberBottom, 30),
          60)
          << "yellow numbers over the monster";
      shotNumbers = true;
    }
    game.Frames(36);
  }
  ASSERT_TRUE(monsters[0]->die);
  game.Frames(90);  // the loot lands
  auto loot = world.FindObjectsOfType<items::Item>();
  ASSERT_FALSE(loot.empty()) << "at least the coins of a level-1 slime";
  player->SetPosition({loot[0]->object().position().x - 3, player->position().y, 0});
  game.Frames(2);
  auto ground = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(ground);
  testing_support::SaveForPeople(*ground, "quomb-15a-loot");
  int drawn = 0;
  for (const items::Item* item : loot)
    drawn += CountNear(*ground, Around(camera, item->object().position(), 0.6f, 0.6f), kCoin, 40);
  EXPECT_GT(drawn, 30) << "the coin on the ground";
}

}  // namespace
