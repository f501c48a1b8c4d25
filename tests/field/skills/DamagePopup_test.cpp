// The damage numbers: their texts and colours by case, the newer over the older, and
// their life: rising 0.4 units a second, opaque for 0.55 s, then fading away.
#include "field/skills/DamagePopup.h"

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/ui/RichText.h"
#include "platform/ui/WorldText.h"
#include "tests/support/FieldRig.h"

namespace {

using field::DamagePopup;
using testing_support::FieldRig;

// The parse result is dereferenced unchecked, so each string in the table has to be a valid
// colour.
engine::Color Hex(const char* hex) {
  return *ui::ParseColorValue(hex);
}

// The component is dereferenced without a null check, so the popup has to carry a WorldText and
// still be alive.
ui::WorldText& TextOf(engine::Object* popup) {
  return *popup->GetComponent<ui::WorldText>();
}

TEST(DamagePopup, TheTextAndColoursFollowTheCase) {
  struct Case {
    const char* what;
    int64_t damage;
    int type;
    bool toPlayer;
    const char* text;
    const char* top;
    const char* bottom;
    bool large;
  } cases[] = {
      {"a hit on a monster", 1234, DamagePopup::kNormal, false, "1234", "#FFF994FF", "#FFCF00FF",
       false},
      {"a critical on a monster", 99999, DamagePopup::kCritical, false, "99999", "#FFC058FF",
       "#FF7800FF", true},
      {"a miss on a monster", 0, DamagePopup::kNormal, false, "MISS", "#FFF994FF", "#FFCF00FF",
       false},
      {"a hit on the character", 57, DamagePopup::kNormal, true, "57", "#FF8786FF", "#FC0204FF",
       false},
      {"the character evades", 0, DamagePopup::kNormal, true, "MISS", "#FF8786FF", "#FC0204FF",
       false},
  };
  // One rig serves the whole table, so the popups of earlier cases may still be in the world; each
  // check therefore goes through the pointer Create has just returned.
  FieldRig f;
  for (const auto& c : cases) {
    engine::Object* popup = DamagePopup::Create({5, 3}, c.damage, c.type, c.toPlayer);
    ASSERT_NE(popup, nullptr) << c.what;
    const ui::WorldText& text = TextOf(popup);
    EXPECT_EQ(text.text, c.text) << c.what;
    ASSERT_TRUE(text.gradient) << c.what;
    // Entries 0 and 1 of the gradient hold the upper colour and 2 and 3 the lower one, so the
    // number shades from top to bottom.
    EXPECT_EQ((*text.gradient)[0], Hex(c.top)) << c.what;
    EXPECT_EQ((*text.gradient)[1], Hex(c.top)) << c.what;
    EXPECT_EQ((*text.gradient)[2], Hex(c.bottom)) << c.what;
    EXPECT_EQ((*text.gradient)[3], Hex(c.bottom)) << c.what;
    // Comparing the equality with the flag checks both ways: a critical must have the critical
    // size, and the other cases must not.
    EXPECT_EQ(text.fontSize == DamagePopup::kCriticalFontSize, c.large) << c.what;
  }
}

TEST(DamagePopup, ANumberRisesStaysThenFadesAwayAndTheNewerDrawsOnTop) {
  FieldRig f;
  engine::Object* first = DamagePopup::Create({5, 3}, 10, DamagePopup::kNormal, false);
  engine::Object* second = DamagePopup::Create({5, 3}, 20, DamagePopup::kNormal, false);
  EXPECT_GT(TextOf(second).sortingOrder, TextOf(first).sortingOrder);
  // The reference is taken while the popup lives. It turns false once the object is gone, when the
  // raw pointer may no longer be followed.
  auto kept = first->ref();
  f.Steps(25);  // 0.5 s
  // 25 steps of 0.02 s make 0.5 s, and 0.5 x 0.4 = 0.2 above the starting height of 3.
  EXPECT_NEAR(first->position().y, 3.2f, 0.01f) << "0.4 units a second";
  EXPECT_FLOAT_EQ((*TextOf(first).gradient)[0].a, 1) << "opaque for 0.55 s";
  // 35 steps in all make 0.7 s, which is past the opaque 0.55 s but before the end, so the text
  // can still be read.
  f.Steps(10);
  EXPECT_LT((*TextOf(first).gradient)[0].a, 1) << "then fading";
  f.Steps(14);  // 0.98 s: a third of a second of fading has passed
  EXPECT_FALSE(kept) << "and gone";
}

}  // namespace
