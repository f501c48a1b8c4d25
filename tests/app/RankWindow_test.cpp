// The ranking window and the community button in a real window (Xvfb in CI), on map
// 113: twenty entries read from an embedded backend file, the current character's
// row among them, and the community button of an English and of a Korean player.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/SystemManager.h"
#include "core/screens/Menu.h"
#include "online/Online_Auth.h"
#include "online/rank/Online_Rank.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/EmbeddedStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/community/Cafe.h"
#include "progression/rank/Rank.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/TempDir.h"

namespace {

using services::ValueMap;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

// Signs a player in to a backend kept in a temporary file, enters the start map at a chosen level,
// and compares what the windows draw with what their objects hold. The fixture carries the whole
// set-up, so a test calls Enter once before it touches the map. Rank entries are put straight into
// the same backend file, and the window has to fetch them through its own refresh. Texts are
// compared exactly, while pictures are judged by counting pixels inside an object's box.
constexpr const char* kName = "Player0042";
// Background colours the pixel checks rely on: kPanel is looked for as the window's own surface,
// and kRow is what a row's contents are told apart from. A change to either colour in the window
// has to be made here too.
constexpr engine::Color kPanel{0.07f, 0.09f, 0.14f, 1};
constexpr engine::Color kRow{0.16f, 0.2f, 0.28f, 1};
// The main colours of the generated icons: the lounge's green cup, the chat server's
// violet bubble.
constexpr engine::Color kLoungeIcon{0.37f, 0.75f, 0.42f, 1};
constexpr engine::Color kChatServerIcon{0.5f, 0.5f, 0.95f, 1};

// Map 113 entered by a signed-in player whose account lives in an embedded backend
// file, in the game's language.
struct Field : testing_support::GameInWindow {
  testing_support::TempDir dir;
  std::shared_ptr<services::EmbeddedBackend> backend;
  online::Online_Auth* auth = nullptr;

  // Tests done() before each frame and once more after the last, so a condition met on the final
  // frame still counts. The sleep stretches the default 600 frames to at least 0.6 seconds of real
  // time, so a wait cannot run out merely because frames are quick.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The answer arrives through a callback, so frames must run until it comes. An answer alone is
  // not enough: the result is false unless a current user exists, and Enter reads that user's uid
  // without another check.
  bool SignIn() {
    backend = std::make_shared<services::EmbeddedBackend>(
        world.dispatcher(),
        services::EmbeddedBackendOptions{dir / "backend.sqlite", dir / "session.json"});
    bool answered = false;
    backend->SignInAnonymously([&](const auto&) { answered = true; });
    return StepUntil([&] { return answered; }) && backend->CurrentUser();
  }
  // Order matters here: the sign-in comes first because uid is copied from the signed-in user, and
  // the account object exists before the map loads. Level and experience go into the slot through
  // the callback given to EnterStartMap and are saved there.
  bool Enter(const char* language, int level, int exp) {
    if (!window || !SignIn()) return false;
    loc::Localization::Instance()->SetLanguage(language);
    {
      engine::ConstructionScope scope(world);
      engine::Object* o = world.CreateObject("SystemManager");
      o->AddComponent<core::SystemManager>()->SetEnabled(false);
      auth = world.CreateObject("online_Auth", o)->AddComponent<online::Online_Auth>();
      auth->uid = backend->CurrentUser()->uid;
      auth->playerName = kName;
      auth->auth = backend;
    }
    // The parent is the SystemManager object, so keeping it carries online_Auth, its child,
    // through the scene loads that follow.
    world.KeepAcrossLoads(auth->object().parent());
    return EnterStartMap([&] {
      db->slot->lv = level;
      db->slot->exp = exp;
      db->Save();
    });
  }
  // Gives an empty screenshot when none could be taken, so the pixel checks made on it decide the
  // outcome; a successful one is also saved for a person to look at.
  video::Screenshot Shot(const std::string& name) {
    auto shot = testing_support::Shoot(world, *window);
    if (!shot) return {};
    testing_support::SaveForPeople(*shot, "quomb-27-" + name);
    return *shot;
  }
};

TEST(RankWindow, TwentyEntriesWithTheCurrentCharactersRowAmongThem) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  Field f;
  ASSERT_TRUE(f.window) << f.error;
  ASSERT_TRUE(f.Enter("English", 58, 10));
  const std::string uid = f.auth->uid;
  {  // Nineteen other players and the character's own entry of an earlier refresh.
    services::EmbeddedStore store(f.dir / "backend.sqlite");
    for (int i = 0; i < 19; ++i) {
      const std::string owner = "R" + std::to_string(10 + i);
      // Level falls by one per rival, from 60 for Rival 1 to 42 for Rival 19. Rival 3 (i = 2)
      // therefore has level 58 and no experience, the same level as the current character.
      ValueMap entry =
          testing_support::RankEntry(owner, 60 - i, 0, 90000 - 1000 * i, "02/01/2026 10:00:00");
      entry.Set("names", "Rival " + std::to_string(i + 1));
      entry.Set("costume", i % 5);
      // Gives Rival 1 pet 0, which the window shows as no pet, and Rival 3 pet 2 * 3 % 26 = 6. The
      // remainder keeps the numbers within 0 to 25.
      entry.Set("pet", i * 3 % 26);
      if (i % 2 == 0)
        entry.Set("equipInfo",
                  services::ValueList{services::ValueMap{{"id", 1011000}, {"enchant", 3}}});
      store.Put("rank", owner + "_0", entry);
    }
    store.Put("rank", uid + "_0",
              testing_support::RankEntry(uid, 58, 5, 100, "01/30/2026 10:00:00"));
  }
  auto* rank = f.world.FindObjectOfType<online::Online_Rank>(true);
  ASSERT_NE(rank, nullptr);
  // A fixed time, later than the dates of all the stored entries, keeps the refresh independent of
  // the day the test is run.
  rank->timestamp = [] { return std::string("03/07/2026 10:00:00"); };
  f.world.FindObjectOfType<core::Menu>()->Open();
  f.Frames(2);
  f.world.Find("Icon11")->GetComponent<ui::Button>()->Click();
  // The refresh runs over several frames, so rows are looked at only once it has ended; the three
  // frames after it let the window draw them.
  ASSERT_TRUE(f.StepUntil([&] { return !rank->refreshing(); }));
  f.Frames(3);
  auto shot = f.Shot("ranking-window");
  ui::Canvas* canvas = rank->object().GetComponent<ui::Canvas>();
  ASSERT_TRUE(canvas->shown());
  ASSERT_EQ(f.db->rankInfo_Lv.size(), 20u);
  auto* boards = rank->object().GetComponent<progression::Rank>();
  // Rows are addressed by position: children 0 to 3 are the rank, name, level and combat texts, 4
  // is the figure, 5 the pet, and 6 holds the equipment cells. A change to the row's layout shifts
  // these indices.
  auto row = [&](size_t i) { return boards->content_Lv->children()[i].get(); };
  auto text = [&](size_t i, size_t child) {
    return row(i)->children()[child]->GetComponent<ui::Text>();
  };
  // 58 with 10 experience, written again over its 58 with 5, before the rival at 58 with 0.
  EXPECT_EQ(text(2, 1)->text, kName);
  EXPECT_EQ(text(2, 0)->text, "Rank 3");
  EXPECT_EQ(text(2, 2)->text, "Lv. 58");
  EXPECT_EQ(text(0, 1)->text, "Rival 1");
  const Box back = BoxOf(*rank->object().FindChild("Back"));
  EXPECT_GT(CountNear(shot, back, kPanel, 10), Area(back) / 4) << "the window";
  // The top rival, the character's own row and the rival just below it.
  for (size_t i : {0u, 2u, 3u}) {
    const Box name = BoxOf(text(i, 1)->object());
    EXPECT_GT(Ink(shot, name, kRow), 60) << "row " << i << "'s name is written";
    EXPECT_GT(Ink(shot, BoxOf(text(i, 3)->object()), kRow), 150) << "row " << i << "'s combat";
  }
  const Box figure = BoxOf(*row(0)->children()[4]);
  EXPECT_GT(Ink(shot, figure, kRow), Area(figure) / 5) << "the first rival's figure is drawn";
  EXPECT_FALSE(row(0)->children()[5]->activeSelf()) << "the first rival has no pet";
  const Box pet = BoxOf(*row(3)->children()[5]);
  EXPECT_GT(Ink(shot, pet, kRow), Area(pet) / 10) << "the third rival's pet at its stage";
  const Box weapon = BoxOf(*row(0)->children()[6]->children()[0]);
  EXPECT_GT(Ink(shot, weapon, kRow), Area(weapon) / 2) << "the worn weapon's cell";
}

TEST(RankWindow, TheCommunityButtonOfAnEnglishAndAKoreanPlayer) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  struct Case {
    const char* language;
    const char* caption;
    engine::Color icon;
    engine::Color other;
  } cases[] = {{"English", "Chat server", kChatServerIcon, kLoungeIcon},
               {"Korean", "라운지", kLoungeIcon, kChatServerIcon}};
  // Each language gets a Field of its own, with a new world, folder and account, so nothing from
  // the English run is left on the Korean player's map.
  for (const auto& c : cases) {
    Field f;
    ASSERT_TRUE(f.window) << f.error;
    ASSERT_TRUE(f.Enter(c.language, 10, 0)) << c.language;
    f.world.FindObjectOfType<core::Menu>()->Open();
    f.Frames(3);
    auto shot = f.Shot(std::string("community-") + c.language);
    auto* cafe = f.world.FindObjectOfType<progression::Cafe>();
    ASSERT_NE(cafe, nullptr);
    engine::Object& button = cafe->object();
    EXPECT_EQ(button.FindChild("Caption")->GetComponent<ui::Text>()->text, c.caption);
    const Box icon = BoxOf(*button.FindChild("Icon"));
    const int own = CountNear(shot, icon, c.icon, 16);
    EXPECT_GT(own, Area(icon) / 16) << c.language << ": the icon";
    // The two icons are compared within the same box: the expected colour must cover over a
    // sixteenth of it and also outnumber the other icon's colour more than four to one, so a few
    // blended edge pixels do not decide it.
    EXPECT_GT(own, 4 * CountNear(shot, icon, c.other, 16)) << c.language << ": not the other";
    EXPECT_GT(Ink(shot, BoxOf(*button.FindChild("Caption")), {0.25f, 0.4f, 0.6f, 1}), 80)
        << c.language << ": the caption";
  }
}

}  // namespace
