/*
 * Runs the ranking window's refresh as a chain of flags polled by Update: backend callbacks store
 * their answer and raise a flag, and the next step starts from Update. The chain is the ban check,
 * both board queries, saving the boards and the search for the character's own entry; then it
 * either ends or writes the entry, queries again and saves again. refreshing_ spans the chain, and
 * rankCheck in the save keeps Open from repeating a completed one. A failure that ends the chain
 * goes through Fail.
 */
#include "online/rank/Online_Rank.h"

#include <algorithm>
#include <utility>

#include "core/OutsideLinks.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/time/CheckRules.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "online/Online_Auth.h"
#include "online/Panels.h"
#include "online/StartupRead.h"
#include "online/rank/RankBoards.h"
#include "online/rank/RankDocument.h"
#include "platform/engine/Object.h"
#include "platform/logging/Log.h"
#include "platform/services/RankEntry.h"
#include "platform/ui/Canvas.h"

namespace online {
namespace {

using services::DocumentSnapshot;
using Documents = std::vector<DocumentSnapshot>;

void Message(const char* key) {
  if (auto* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// The entries that read, in board order; one that does not is left out, and the
// others keep their order.
std::vector<tables::RankInfo> ReadBoard(const Documents& documents) {
  std::vector<tables::RankInfo> entries;
  for (const DocumentSnapshot& d : documents) {
    std::string why;
    if (auto entry = RankDocument::Read(d.fields, &why))
      entries.push_back(std::move(*entry));
    else
      logging::Warn("rank", "the entry rank/{} is left off the board: {}", d.id, why);
  }
  return entries;
}

bool Holds(const Documents& documents, const std::string& id) {
  return std::any_of(documents.begin(), documents.end(),
                     [&](const DocumentSnapshot& d) { return d.id == id; });
}

}  // namespace

void Online_Rank::Awake() {
  FindAuthUnderSystem(auth);
  if (auto* boards = object().GetComponent<RankBoards>()) {
    boards->SlotMake_Lv(kRows);
    boards->SlotMake_Combat(kRows);
  }
}

void Online_Rank::Open() {
  const Online_Auth* a = FindAuthUnderSystem(auth);
  // An account without an id (a test build's) has no entry to keep either.
  if (!a || a->guest || a->uid.empty()) {
    Message(kNeedAccount);
    return;
  }
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  const core::Database* db = core::Database::Instance();
  // A refresh under way goes on; opening again only shows the window.
  if (!db || db->rankCheck != 0 || refreshing_) return;
  refreshing_ = true;
  loadRequested = true;
}

void Online_Rank::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void Online_Rank::Update() {
  if (loadRequested) {
    loadRequested = false;
    RankBanCheck();
  }
  // The callback leaves just this flag; the panels and the message are handled here, in the
  // per-frame step.
  if (banReadFailed_) {
    banReadFailed_ = false;
    Fail("the ban document could not be read");
  }
  // This has to come before StepChain: the ban answer raises queryRequested for a banned account
  // too, and it is withdrawn here before the boards are queried.
  if (bannedChecked) {
    bannedChecked = false;
    if (!bannedUid.empty()) {
      queryRequested = false;
      refreshing_ = false;
      services::Device* d = device ? device.get() : core::OutsideLinks::RunDevice();
      if (d) d->Quit();
    }
  }
  StepChain();
}

// The tests stand in the order of the chain, so a step that raises the next flag itself is
// followed up in the same frame, as RankLocalSave(false) is by RankSelfSearch. The two loaded
// flags of a pass are awaited together, because their queries may answer in either order.
void Online_Rank::StepChain() {
  if (queryRequested) {
    queryRequested = false;
    QueryRankings(false);
  }
  if (levelLoaded && combatLoaded) {
    levelLoaded = combatLoaded = false;
    RankLocalSave(false);
  }
  if (selfSearchRequested) {
    selfSearchRequested = false;
    RankSelfSearch();
  }
  if (submitRequested) SubmitRankEntry();  // clears the flag once it can write
  if (reloadRequested) {
    reloadRequested = false;
    QueryRankings(true);
  }
  if (levelReloaded && combatReloaded) {
    levelReloaded = combatReloaded = false;
    RankLocalSave(true);
  }
  if (QueryFailed()) {
    queryFailed_ = false;
    // One board may have loaded while the other failed. Its flag must not survive, or it would
    // pair with a single answer of the next refresh.
    levelLoaded = combatLoaded = levelReloaded = combatReloaded = false;
    Fail("a board could not be read");
  }
}

services::Backend* Online_Rank::Backend() {
  if (backend) return backend.get();
  const Online_Auth* a = FindAuthUnderSystem(auth);
  return a ? a->auth.get() : nullptr;
}

RankCharacter Online_Rank::Character() const {
  if (character) return character();
  RankCharacter c;
  if (const core::Database* db = core::Database::Instance()) c.slot = db->slotNum;
  return c;
}

std::string Online_Rank::ServerTimestamp() const {
  if (timestamp) return timestamp();
  const core::TimeServer* time = core::TimeServer::Instance();
  // The timestamp stands on the device's clock until the first poll has answered.
  if (!time || !core::TimeRules::IsValid(time->ServerTime())) return "";
  return time->timestamp();
}

// Account "abc" with slot 2 gives "abc_2". The search on the boards and the write both use this
// id, so each slot has one entry of its own.
std::string Online_Rank::EntryId(const RankCharacter& c) const {
  const Online_Auth* a = auth.Get();
  return (a ? a->uid : std::string()) + "_" + std::to_string(c.slot);
}

void Online_Rank::RankBanCheck() {
  if (ApkMode() || developmentRun) {
    // Test and development runs skip the ban read and go straight to the queries; bannedUid stays
    // as it was.
    bannedChecked = queryRequested = true;
    return;
  }
  const Online_Auth* a = auth.Get();
  services::Backend* b = Backend();
  if (!a || !b) {
    Fail("no backend to read from");
    return;
  }
  b->GetDocument(core::CheckRules::kBannedCollection, a->uid,
                 [self = ref<Online_Rank>()](const auto& result) {
                   if (Online_Rank* me = self.Get()) me->OnRankBanCheckTask(result);
                 });
}

void Online_Rank::OnRankBanCheckTask(const services::TaskResult<DocumentSnapshot>& result) {
  if (!result.succeeded()) {
    logging::Warn("rank", "the ban document could not be read: {}", result.error);
    banReadFailed_ = true;
    return;
  }
  if (core::CheckRules::ReadBan(result.value).banned)
    if (const Online_Auth* a = auth.Get()) bannedUid = a->uid;
  bannedChecked = queryRequested = true;
}

void Online_Rank::QueryRankings(bool secondPass) {
  Show(rankProcess);
  services::Backend* b = Backend();
  queryFailed_ = false;
  if (!b) {
    queriesOut_ = 0;
    queryFailed_ = true;
    return;
  }
  // Counts the answers still due, and is set before the queries go out so that an answer arriving
  // at once is counted too.
  queriesOut_ = 2;
  auto self = ref<Online_Rank>();
  b->Query(services::kRankCollection, services::BoardOrder(services::RankBoard::Level), kRows,
           [self, secondPass](const auto& result) {
             if (Online_Rank* me = self.Get()) me->OnLevelQuery(result, secondPass);
           });
  b->Query(services::kRankCollection, services::BoardOrder(services::RankBoard::Combat), kRows,
           [self, secondPass](const auto& result) {
             if (Online_Rank* me = self.Get()) me->OnCombatQuery(result, secondPass);
           });
}

void Online_Rank::OnLevelQuery(const services::TaskResult<Documents>& result, bool secondPass) {
  // The pass picks the flag: the first leads on to the search for the own entry, the second to the
  // end of the refresh.
  TakeBoard(result, "level", levelSnapshot, secondPass ? levelReloaded : levelLoaded);
}

void Online_Rank::OnCombatQuery(const services::TaskResult<Documents>& result, bool secondPass) {
  TakeBoard(result, "combat", combatSnapshot, secondPass ? combatReloaded : combatLoaded);
}

void Online_Rank::TakeBoard(const services::TaskResult<Documents>& result, const char* board,
                            Documents& snapshot, bool& loaded) {
  // Counted down before the result is looked at, since a failed query is an answer as well.
  --queriesOut_;
  if (!result.succeeded()) {
    logging::Warn("rank", "the {} board could not be read: {}", board, result.error);
    queryFailed_ = true;
    return;
  }
  snapshot = result.value;
  loaded = true;
}

void Online_Rank::RankLocalSave(bool secondPass) {
  core::Database* db = core::Database::Instance();
  if (!db) {
    Fail("no save to keep the boards in");
    return;
  }
  db->rankInfo_Combat = ReadBoard(combatSnapshot);
  db->rankInfo_Lv = ReadBoard(levelSnapshot);
  if (secondPass)
    Finish(true);
  else
    selfSearchRequested = true;
  // Saved on both passes, so the boards of the first are kept even if a later step fails. On the
  // second, Finish has set rankCheck by now.
  db->Save();
}

void Online_Rank::RankSelfSearch() {
  core::Database* db = core::Database::Instance();
  if (!db) {
    Fail("no save to keep the boards in");
    return;
  }
  const RankCharacter c = Character();
  // The entry's document id names the account and the slot; its "uid" the account only.
  const std::string id = EntryId(c);
  const bool found = Holds(levelSnapshot, id) || Holds(combatSnapshot, id);
  const auto& level = db->rankInfo_Lv;
  const auto& combat = db->rankInfo_Combat;
  // True when the character is on neither board and would not enter one: the level board is full
  // and its last row is at least as good, and the last combat row is too. With a last row of level
  // 50 and exp 100, a character of level 50 and exp 200 is submitted, while one with exp 100 stays
  // out unless its combat value beats the other board. A board with fewer than kRows readable
  // entries counts as having room.
  const bool stays = !found && level.size() >= static_cast<size_t>(kRows) &&
                     level.back().level >= c.level &&
                     !(level.back().level == c.level && level.back().exp < c.exp) &&
                     !combat.empty() && combat.back().combat >= c.combat;
  if (!stays) {
    submitRequested = true;
    return;
  }
  Finish(true);
  db->Save();
}

void Online_Rank::SubmitRankEntry() {
  // An entry is stamped with the server's time only: it orders the ties of a board.
  const std::string time = ServerTimestamp();
  // Without a readable server time submitRequested stays set, so Update comes back here every
  // frame; waitingForTime_ limits the warning to one per wait.
  if (!core::TimeRules::ReadStored(time)) {
    if (!waitingForTime_) logging::Warn("rank", "the entry waits for the server's time");
    waitingForTime_ = true;
    return;
  }
  submitRequested = false;
  waitingForTime_ = false;
  const Online_Auth* a = auth.Get();
  services::Backend* b = Backend();
  if (!a || !b) {
    reloadRequested = true;
    return;
  }
  const RankCharacter c = Character();
  services::ValueMap entry = RankDocument::Build(c, {time, a->uid, a->playerName, appVersion});
  b->SetDocument(services::kRankCollection, EntryId(c), std::move(entry),
                 [self = ref<Online_Rank>()](const auto& result) {
                   if (Online_Rank* me = self.Get()) me->OnSubmitRankEntryTask(result);
                 });
}

void Online_Rank::OnSubmitRankEntryTask(const services::TaskResult<services::Done>& result) {
  if (!result.succeeded())
    logging::Warn("rank", "the character's entry was not written: {}", result.error);
  // A failed write does not end the refresh: the boards are read again either way and the window
  // still fills.
  reloadRequested = true;
}

void Online_Rank::Finish(bool complete) {
  Hide(rankProcess);
  // An incomplete refresh leaves rankCheck alone, so the next Open tries again; the boards are
  // shown in both cases, from what is there.
  if (complete)
    if (core::Database* db = core::Database::Instance()) db->rankCheck = 1;
  ShowBoards();
  refreshing_ = false;
}

void Online_Rank::Fail(const std::string& why) {
  logging::Warn("rank", "the rankings were not refreshed: {}", why);
  // Whatever was still pending is withdrawn before Finish clears refreshing_, so no old step runs
  // into a refresh started later.
  loadRequested = bannedChecked = queryRequested = false;
  selfSearchRequested = submitRequested = reloadRequested = false;
  Finish(false);
  Message(kReadFailed);
}

void Online_Rank::ShowBoards() {
  if (auto* boards = object().GetComponent<RankBoards>()) {
    boards->Setting_Lv();
    boards->Setting_Combat();
  }
}

}  // namespace online
