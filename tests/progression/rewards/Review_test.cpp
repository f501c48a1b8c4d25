// The store review prompt on a character of the claim rig: when it shows, what one
// answer pays, and why it stays closed at the cash cap.
#include "progression/rewards/Review.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/OutsideLinks.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/ui/Canvas.h"
#include "tests/progression/ClaimRig.h"

namespace {

using progression::Review;
using services::EventParameter;

// A claim rig with the review prompt and the store link on top. The device records opened
// addresses instead of leaving the game, so a test can count them.
struct ReviewRig {
  testing_support::ClaimRig rig;
  std::shared_ptr<services::NullDeviceSystem> device =
      std::make_shared<services::NullDeviceSystem>();
  core::OutsideLinks* links = nullptr;
  Review* review = nullptr;

  // Level and cash are set before the prompt exists, so its first frames already decide by them.
  explicit ReviewRig(int level, int64_t cash = 0) {
    links = rig.world().CreateObject("Links")->AddComponent<core::OutsideLinks>();
    links->device = std::make_shared<services::Device>(device);
    links->storeAddress = "https://store.example.org/quomb";
    rig.db->slot->lv = level;
    rig.db->cash = cash;
    engine::Object* prompt = rig.world().CreateObject("Review");
    // The window starts closed, so a prompt seen open was opened by Review itself.
    prompt->AddComponent<ui::Canvas>()->SetEnabled(false);
    review = prompt->AddComponent<Review>();
    review->reward = Hidden("Reward", prompt);
    review->cancelButton = rig.world().CreateObject("Cancel", prompt)->ref();
    rig.Step(2);
  }
  // Makes a child that starts inactive, so a test that finds it active knows the prompt turned it
  // on.
  engine::Ref<engine::Object> Hidden(const char* name, engine::Object* parent) {
    engine::Object* o = rig.world().CreateObject(name, parent);
    o->SetActive(false);
    return o->ref();
  }
  bool shown() const { return review->object().GetComponent<ui::Canvas>()->enabled(); }
};

// One rig at a time: the managers' lookups keep the first world's while it lives.
TEST(Review, ShowsFromLevelSeventeenWithTheRewardAndNoCancelOutsideDevelopmentRuns) {
  // The temporary rig dies at the end of this statement, and the block below ends the next one, so
  // no two worlds are alive together.
  EXPECT_FALSE(ReviewRig(16).shown()) << "level 16 never sees it";
  {
    ReviewRig r(17);
    EXPECT_TRUE(r.shown());
    EXPECT_TRUE(r.review->reward->activeSelf());
    EXPECT_FALSE(r.review->cancelButton->activeSelf());
  }
  ReviewRig dev(40);
  dev.links->developmentRun = true;
  // Closed by hand so that the next frame shows the prompt anew, this time with the development
  // run set.
  dev.review->object().GetComponent<ui::Canvas>()->SetEnabled(false);
  dev.rig.Step();
  EXPECT_TRUE(dev.review->cancelButton->activeSelf()) << "a development run may cancel";
}

TEST(Review, AClickOpensTheStoreAndPaysOnceEvenTwiceInOneFrame) {
  ReviewRig r(17, 500);
  r.review->ReviewClick();
  r.review->ReviewClick();
  // One payment of 100 on top of 500, although both clicks ran without a frame between them.
  EXPECT_EQ(r.rig.db->cash, 600);
  EXPECT_EQ(r.rig.db->review, 1);
  EXPECT_FALSE(r.shown());
  EXPECT_NE(r.rig.Stored(), "") << "saved";
  const auto sent = r.rig.Earnings();
  ASSERT_EQ(sent.size(), 1u);
  // Compares only the last five parameters; whatever the event carries before them is left open.
  EXPECT_EQ(std::vector<EventParameter>(sent[0].parameters.end() - 5, sent[0].parameters.end()),
            (std::vector<EventParameter>{{"virtual_currency_name", "cash"},
                                         {"before", int64_t{500}},
                                         {"after", int64_t{600}},
                                         {"value", int64_t{100}},
                                         {"where", "review"}}));
  EXPECT_EQ(r.device->openedUrls().size(), 2u) << "each click opens the store page";
  r.rig.Step(3);
  EXPECT_FALSE(r.shown()) << "answered for good";
}

TEST(Review, AtTheCashCapThePromptStaysClosed) {
  {
    // 99899 is the highest amount with room for the reward: 100 more gives 99999, the cap itself.
    ReviewRig below(20, 99899);
    ASSERT_TRUE(below.shown());
    below.review->ReviewClick();
    EXPECT_EQ(below.rig.db->cash, 99999);
  }
  // One more than in the block above: 99900 and 100 would make 100000.
  ReviewRig cap(20, 99900);
  EXPECT_FALSE(cap.shown()) << "no room for 100: it would come back after every refusal";
  cap.rig.db->cash = 99899;  // spent
  cap.rig.Step();
  EXPECT_TRUE(cap.shown()) << "it shows once there is room";
}

TEST(Review, ARefusalShowsTheCapAndPaysNothing) {
  ReviewRig r(20, 99899);
  ASSERT_TRUE(r.shown());
  // No frame runs between this change and the click, so the prompt is still open and the click
  // itself must notice that 99950 has no room for 100.
  r.rig.db->cash = 99950;  // earned while the prompt was open
  r.review->ReviewClick();
  EXPECT_EQ(r.rig.db->cash, 99950);
  // The refusal does not count as an answer, so the prompt may return once cash is spent.
  EXPECT_EQ(r.rig.db->review, 0);
  EXPECT_TRUE(r.rig.Earnings().empty());
  EXPECT_EQ(r.rig.Shown(r.rig.message, 0.5),
            std::vector<std::string>{testing_support::ClaimRig::Message("max_Cash")});
  EXPECT_FALSE(r.shown()) << "closed, and not back at the cap";
}

TEST(Review, CancelAnswersWithoutAReward) {
  ReviewRig r(17, 500);
  r.review->Cancel();
  EXPECT_FALSE(r.shown());
  // Cancelling uses up the prompt like a claim does, but opens no store page and sends no earning.
  EXPECT_EQ(r.rig.db->review, 1);
  EXPECT_EQ(r.rig.db->cash, 500);
  EXPECT_NE(r.rig.Stored(), "") << "saved";
  EXPECT_TRUE(r.rig.Earnings().empty());
  EXPECT_TRUE(r.device->openedUrls().empty());
  r.rig.Step(3);
  EXPECT_FALSE(r.shown());
}

}  // namespace
