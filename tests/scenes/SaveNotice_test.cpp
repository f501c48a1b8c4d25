// A save that fails is told to the player once: before the field by the kept root's
// own panel, whose Retry saves again at once; in the field by a message.
#include <gtest/gtest.h>

#include <memory>

#include "core/save/Database.h"
#include "core/save/SaveCodec.h"
#include "core/screens/PanelManager.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameSession.h"
#include "tests/support/SaveFixture.h"

namespace {

// A kept root with its database in a headless world, saving to a store in memory that the tests
// can make fail.
struct Session {
  engine::HeadlessRunner runner;
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  engine::Object* root = nullptr;

  Session() {
    scenes::GameSessionOptions options;
    options.preferences = prefs;
    options.cipher = testing_support::TestSaveCipher();
    options.loadSave = false;
    root = scenes::InstallGameRoot(runner.world(), options);
    runner.Step(1);
  }
  core::Database& db() { return *root->GetComponent<core::Database>(); }
  // Looked up afresh on each call, and both names must be found, even while the panel is inactive.
  engine::Object* Panel() { return root->FindChild("SavePanels")->FindChild("saveFailedPanel"); }
  void Retry() { Panel()->FindChild("Retry")->GetComponent<ui::Button>()->Click(); }
};

TEST(SaveNoticeTest, BeforeTheFieldAPanelTellsItOnceAndItsRetrySavesAgain) {
  Session s;
  EXPECT_FALSE(s.Panel()->activeSelf());
  s.prefs->FailWrites("disk full");
  s.db().Save();
  ASSERT_TRUE(s.Panel()->activeSelf());
  EXPECT_EQ(s.Panel()->FindChild("Message")->GetComponent<ui::Text>()->text,
            "Your progress could not be saved. It will be tried again.");
  s.Retry();
  EXPECT_TRUE(s.Panel()->activeSelf()) << "the save still fails: the panel stays";
  s.prefs->FailWrites("");
  // Changed only after the failed saves, so finding 7 in the store below shows that the retry
  // wrote the present state and not one kept from the first attempt.
  s.db().coin = 7;
  s.Retry();
  EXPECT_FALSE(s.Panel()->activeSelf());
  // Decoding needs the same test cipher that the session was given for saving.
  EXPECT_EQ(core::DecodeSave(s.prefs->GetString("data"), *testing_support::TestSaveCipher()).coin,
            7);
}

TEST(SaveNoticeTest, InTheFieldTheMessagePanelsTellIt) {
  Session s;
  engine::Object* ui = s.runner.world().CreateObject("UI");
  engine::Object* message = s.runner.world().CreateObject("Panel_Message", ui);
  // The panel needs this nesting of Frame and then Text, the same first child of a first child
  // that PanelWalk reads.
  engine::Object* frame = s.runner.world().CreateObject("Frame", message);
  auto* text = s.runner.world().CreateObject("Text", frame)->AddComponent<ui::Text>();
  message->SetActive(false);
  auto* panels = ui->AddComponent<core::PanelManager>();
  panels->Panel_Message = message->ref();
  s.runner.Step(1);
  s.prefs->FailWrites("disk full");
  s.db().Save();
  // The second failure is what tests the "once": a notice for each would leave one still waiting
  // after the first was shown, and pendingMessages() would not be 0.
  s.db().Save();
  s.runner.Step(2);
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(text->text, "Your progress could not be saved. It will be tried again.");
  EXPECT_EQ(panels->pendingMessages(), 0u) << "told once";
  // With the message panels present, the root's own panel must stay closed, or the player would be
  // told in two places.
  EXPECT_FALSE(s.Panel()->activeSelf());
}

}  // namespace
