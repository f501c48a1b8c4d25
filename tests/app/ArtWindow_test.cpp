// The drawn art in a real window (Xvfb in CI): map 113 with the character walking, its
// monsters and loot on the ground, compared with a stored low-resolution picture of
// how it looked, within a tolerance, so that a drawing regression shows. With
// QUOMB_WRITE_REFERENCE=1 the test writes the picture it saw as the new reference.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/screens/Slots.h"
#include "field/player/Player.h"
#include "field/player/Player_Teleport.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/video/SpriteRenderer.h"
#include "scenes/GameScenes.h"
#include "tables/ArtPaths.h"
#include "tests/app/WindowChecks.h"

namespace {

namespace art = tables::art;
namespace fs = std::filesystem;

constexpr int kCell = 8;  // canvas pixels a reference pixel stands for
constexpr int kRefW = 1280 / kCell, kRefH = 720 / kCell;
const fs::path kReference = "tests/app/reference/art_map00113.png";

// The screenshot averaged down to the reference's size: 0xRRGGBB per cell.
std::vector<uint32_t> Shrunk(const video::Screenshot& shot) {
  std::vector<uint32_t> cells(static_cast<size_t>(kRefW) * kRefH);
  for (int cy = 0; cy < kRefH; ++cy)
    for (int cx = 0; cx < kRefW; ++cx) {
      int sum[3] = {0, 0, 0};
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
          const uint32_t p = shot.At(cx * kCell + x, cy * kCell + y);
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<int>(p >> (16 - 8 * c) & 0xFF);
        }
      uint32_t rgb = 0;
      for (int c = 0; c < 3; ++c) rgb = rgb << 8 | static_cast<uint32_t>(sum[c] / (kCell * kCell));
      cells[static_cast<size_t>(cy) * kRefW + cx] = rgb;
    }
  return cells;
}

bool WritePicture(const std::vector<uint32_t>& cells, const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kRefW, kRefH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < kRefH; ++y)
    for (int x = 0; x < kRefW; ++x)
      px[y * (s->pitch / 4) + x] = 0xFF000000u | cells[static_cast<size_t>(y) * kRefW + x];
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::vector<uint32_t> ReadPicture(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::vector<uint32_t> cells;
  if (s && s->w == kRefW && s->h == kRefH)
    for (int y = 0; y < kRefH; ++y)
      for (int x = 0; x < kRefW; ++x)
        cells.push_back(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF);
  SDL_FreeSurface(s);
  return cells;
}

void PressKey(video::SdlBackend& backend, SDL_Scancode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = backend.windowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&e);
}

engine::Object* Loot(engine::World& world, std::string path, engine::Vec3 at, engine::Vec2 size) {
  engine::Object* o = world.CreateObject("Item");
  o->SetPosition(at);
  auto* s = o->AddComponent<video::SpriteRenderer>();
  s->SetSprite(std::move(path));
  s->size = size;
  s->sortingOrder = 15;
  return o;
}

TEST(ArtWindow, TheStartMapWithTheCharacterWalkingAMonsterAndLootLooksAsBefore) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;  // the drawn art of the build's content folder
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  app::AppWindow* window = game.window.get();
  auto saved = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  saved->map = 113;
  // The map's monsters patrol and touch the character: at this level a touch takes 1
  // HP, so the walk is never cut short by a defeat, and it is below the level of the
  // review prompt.
  saved->lv = 16;
  saved->story_Main = {{100, 0, 0}};  // the story's first step taken: no dialog in the way
  game.db->slots.push_back(saved);
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  game.Frames(1);
  world.FindObjectOfType<core::Slots>()->Play(0);
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) game.Frames(1);
  ASSERT_EQ(world.ActiveSceneName(), "Map00113");

  // Past the map-name banner the character stands; loot lies ahead, and the shot is
  // taken while it walks right towards it.
  engine::Object* player = world.Find("Player(Clone)");
  ASSERT_NE(player, nullptr);
  game.Frames(280);
  ASSERT_TRUE(player->GetComponent<field::Player>()->stand);
  const engine::Vec3 foot =
      player->position() - engine::Vec3{0, field::Player_Teleport::kStandHeight, 0};
  Loot(world, art::LootGlow(), foot + engine::Vec3{2.4f, 0.3f, 0}, {});
  Loot(world, art::ItemIcon(1011300), foot + engine::Vec3{2.4f, 0.3f, 0}, {0.5f, 0.5f});
  Loot(world, art::Frame(art::kCoin.name, 0), foot + engine::Vec3{1.6f, 0.15f, 0}, {0.3f, 0.3f});
  PressKey(window->backend(), SDL_SCANCODE_RIGHT, true);
  game.Frames(40);

  auto shot = testing_support::Shoot(world, *window);
  PressKey(window->backend(), SDL_SCANCODE_RIGHT, false);
  ASSERT_TRUE(shot);
  testing_support::SaveForPeople(*shot, "quomb-art-map00113");
  const std::vector<uint32_t> seen = Shrunk(*shot);
  if (std::getenv("QUOMB_WRITE_REFERENCE")) {
    ASSERT_TRUE(WritePicture(seen, kReference)) << kReference;
    GTEST_SKIP() << "wrote " << kReference;
  }
  const std::vector<uint32_t> reference = ReadPicture(kReference);
  ASSERT_EQ(reference.size(), seen.size()) << kReference << " is missing or of another size";
  double total = 0;
  int far = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    int worst = 0;
    for (int shift : {16, 8, 0}) {
      const int d = std::abs(static_cast<int>(seen[i] >> shift & 0xFF) -
                             static_cast<int>(reference[i] >> shift & 0xFF));
      total += d;
      worst = std::max(worst, d);
    }
    if (worst > 48) ++far;
  }
  const double mean = total / (3.0 * static_cast<double>(seen.size()));
  EXPECT_LT(mean, 4.0) << "the picture drifted from " << kReference;
  EXPECT_LT(far, static_cast<int>(seen.size() / 50)) << "cells far from " << kReference;
}

}  // namespace
