/*
 * Checks that a term getter looks its text up in the world's Localization at each call and keeps
 * no copy, so a change of language shows in the very next call. A key without a row comes back as
 * its own text, which keeps a missing term visible on screen.
 */
#include "core/terms/LocTerms.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/HeadlessRunner.h"
#include "platform/loc/Localization.h"

namespace {

TEST(LocTerms, GettersAskTheManagerAtEveryCall) {
  engine::HeadlessRunner runner;
  auto* manager = runner.world().CreateObject("Loc")->AddComponent<loc::Localization>();
  manager->SetTable(std::make_shared<const loc::TermTable>(
      loc::TermTable::FromText("key,English,Korean\n"
                               "Costume/costume_Set_3,3-piece set,3세트 효과\n"
                               "banned_Text,Suspended,정지\n")));
  EXPECT_EQ(core::LocTerms::Costume::costume_Set_3(), "3-piece set");
  EXPECT_EQ(core::LocTerms::banned_Text(), "Suspended");
  manager->SetLanguage("Korean");
  EXPECT_EQ(core::LocTerms::Costume::costume_Set_3(), "3세트 효과");
  // Not in this table: the key itself.
  EXPECT_EQ(core::LocTerms::Process::process_10(), "Process/process_10");
}

}  // namespace
