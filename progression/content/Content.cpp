/*
 * Runs the dungeon window and the course of one run, from the enter button to its outcome. Enter
 * checks the player, the map, the entry text and the level, then goes by the saved count straight
 * in, through an advertisement or to the paid reset. ContentEnter turns the chosen dungeon into
 * the current run, and Clear, TimeOutClear or Exit takes it away again, so a run has at most one
 * outcome. The entry is counted on the way in or on clearing, depending on the dungeon's kind.
 */
#include "progression/content/Content.h"

#include <algorithm>
#include <limits>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/InfoText.h"
#include "core/screens/PanelManager.h"
#include "field/controls/Controller.h"
#include "field/maps/MapManager.h"
#include "field/monsters/BossHp.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterDatabase.h"
#include "field/player/Player.h"
#include "field/stats/Stat.h"
#include "online/Online_Log.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/content/Content_Timer.h"
#include "progression/content/DropPreview.h"
#include "progression/content/DungeonEvents.h"

namespace progression {
namespace {

// The digits of a name, in order, as one decimal number: "Dungeon_102" is 102.
int DigitsOf(const std::string& name) {
  int v = 0;
  bool any = false;
  // Digits are taken only while the value is below 100000000, so the result has at most nine
  // digits and fits an int; further ones are dropped.
  for (char c : name)
    if (c >= '0' && c <= '9' && v < 100000000) {
      v = v * 10 + (c - '0');
      any = true;
    }
  // The -1 tells a name without digits from one whose number is 0.
  return any ? v : -1;
}

void SetCanvas(engine::Object* o, bool enabled) {
  if (!o) return;
  if (auto* canvas = o->GetComponent<ui::Canvas>()) canvas->SetEnabled(enabled);
}

}  // namespace

void Content::Start() {
  dungeonIds_.clear();
  for (const auto& panel : content) {
    const int id = panel ? DigitsOf(panel->name) : -1;
    // An id is stored for an empty panel too, which keeps dungeonIds_ and content in step by
    // index.
    dungeonIds_.push_back(id);
    if (panel) HandleDrop(id, dungeonIds_.size() - 1);
  }
}

void Content::HandleDrop(int id, size_t panel) {
  const int kind = ContentRules::KindOf(id);
  // The kinds from kBoss to kMaterial are taken as one unbroken range, so a kind numbered outside
  // it gets no preview.
  const bool known = id >= 0 && kind >= ContentRules::kBoss && kind <= ContentRules::kMaterial;
  // A known dungeon's preview id is its own plus 10000, so 102 would ask for 10102.
  ShowDropPreview(*content[panel], known ? 10000 + id : 0);
}

void Content::Update() {
  FindPlayer();
}

void Content::FindPlayer() {
  if (player_ || world().ActiveSceneName() == core::FadeInOut::kLoadingScene) return;
  if (engine::Object* p = world().Find(field::Player::kObjectName)) player_ = p->ref();
}

bool Content::PlayerDead() const {
  engine::Object* p = player_.Get();
  // Update may not have found the player yet, so the world is searched once more. With no player
  // at all the answer is not dead.
  if (!p) p = world().Find(field::Player::kObjectName);
  const field::Player* player = p ? p->GetComponent<field::Player>() : nullptr;
  return player && player->die;
}

bool Content::InEventMap() {
  const field::MapManager* maps = field::MapManager::Instance();
  return maps && maps->EventMap();
}

void Content::Open() {
  SetCanvas(&object(), true);
  // The drop table is the fights' copy, read once it is there.
  for (size_t i = 0; i < content.size() && i < dungeonIds_.size(); ++i)
    if (content[i]) HandleDrop(dungeonIds_[i], i);
  Refresh();
}

void Content::Back() {
  SetCanvas(&object(), false);
}

tables::ContentList* Content::Counter(int dungeonId) const {
  core::Database* db = core::Database::Instance();
  if (!db) return nullptr;
  // Records are keyed by CounterId and not by the dungeon id, so counting, reading and resetting
  // must all go through the same mapping.
  const int counter = ContentRules::CounterId(dungeonId);
  for (auto& c : db->content)
    if (c.id == counter) return &c;
  return nullptr;
}

std::optional<int> Content::CountOf(int dungeonId) const {
  if (const tables::ContentList* c = Counter(dungeonId)) return c->count;
  return std::nullopt;
}

void Content::Refresh() {
  const field::Stat* stat = field::Stat::Instance();
  const bool pass = stat && stat->purchaseAd == 1;
  for (size_t i = 0; i < content.size() && i < dungeonIds_.size(); ++i) {
    engine::Object* panel = content[i].Get();
    engine::Object* button = panel ? panel->FindChild(kEnterButton) : nullptr;
    if (!button || button->children().empty()) continue;
    engine::Object* label = button->children()[0].get();
    const std::string term =
        ContentRules::ButtonTerm(CountOf(dungeonIds_[i]), pass, dungeonIds_[i]);
    // A localized label gets the term to look up, while a plain text shows the term itself.
    if (auto* localized = label->GetComponent<loc::LocalizedText>())
      localized->SetTerm(term);
    else if (auto* text = label->GetComponent<ui::Text>())
      text->text = term;
  }
}

void Content::Enter(int dungeonId, std::string_view entry) {
  if (PlayerDead() || InEventMap()) {
    // Only an event map has a message; a dead player elsewhere is turned away in silence.
    if (InEventMap())
      if (auto* panels = core::PanelManager::Instance()) panels->Panel("content_CantGo");
    return;
  }
  const std::optional<DungeonEntry> e = ContentRules::ParseEntry(entry);
  if (!e) {
    core::LogProblem("dungeon",
                     "the entry \"" + std::string(entry) + "\" is not three or four numbers");
    return;
  }
  const core::Database* db = core::Database::Instance();
  const int level = db && db->slot ? db->slot->lv : 0;
  // Both bounds are inclusive. Without a current slot the level is 0, which an entry with a
  // minimum of 1 refuses.
  if (level < e->minLv || level > e->maxLv) {
    if (auto* panels = core::PanelManager::Instance()) panels->Panel("notEnough_Level");
    return;
  }
  // The choice is stored because the path may end later: ContentEnter reads chosen_, perhaps after
  // an advertisement, and ContentReset reads selectedId_ when the panel is answered.
  chosen_ = {dungeonId, e->map, e->seconds};
  selectedId_ = dungeonId;
  const std::optional<int> count = CountOf(dungeonId);
  const field::Stat* stat = field::Stat::Instance();
  const bool pass = stat && stat->purchaseAd == 1;
  // No record means that the entry is free. A count of 1 goes straight in with the pass and
  // through an advertisement without it; at kEntriesPerDay a resettable dungeon offers the paid
  // reset.
  if (!count || (*count == 1 && pass))
    ContentEnter();
  else if (*count == 1)
    RequestAd();
  else if (*count == ContentRules::kEntriesPerDay && ContentRules::Resettable(dungeonId))
    if (engine::Object* p = resetPanel.Get()) p->SetActive(true);
}

void Content::RequestAd() {
  // Each request takes a new token, so a late callback from an earlier one no longer matches.
  const uint64_t token = nextToken_++;
  if (!ads) {
    engine::DebugLog::Log("Content: the rewarded advertisement is not ready");
    return;
  }
  // Set before the call, so that a reward reported while ShowRewardedAd is still running already
  // finds its request. A refused request is withdrawn below.
  adRequest_ = AdRequest{chosen_, token};
  auto self = ref<Content>();
  if (!ads->ShowRewardedAd(kAdPlacement, [self, token] {
        if (Content* c = self.Get()) c->AdReward(token);
      })) {
    adRequest_.reset();
    engine::DebugLog::Log("Content: the rewarded advertisement is not ready");
  }
}

void Content::AdReward(uint64_t token) {
  // One entry per request, for the dungeon chosen when it was made.
  if (!adRequest_ || adRequest_->token != token) return;
  // Copied out first, because the reset on the next line destroys the request that holds it.
  const Chosen chosen = adRequest_->chosen;
  adRequest_.reset();
  // Tested again, since the player may have died or entered an event map after Enter made the same
  // test.
  if (PlayerDead() || InEventMap()) return;
  chosen_ = chosen;
  selectedId_ = chosen.id;
  ContentEnter();
}

void Content::ContentEnter() {
  field::MapManager* maps = field::MapManager::Instance();
  // Tested before the entry is counted: a dungeon whose map cannot be loaded keeps it.
  if (maps && !maps->CanEnter(chosen_.map)) return;
  SetCanvas(&object(), false);
  Process();
  if (Content_Timer* t = timer.Get()) t->time = static_cast<float>(chosen_.seconds);
  // Set before the move, so that code reached from Transport already finds the run; a refused move
  // empties it again.
  run_ = chosen_;
  if (maps && !maps->Transport(chosen_.map, 0)) run_.reset();
}

void Content::Process() {
  // Kinds that are counted on clear are left to Clear, so a failed run of them uses up no entry;
  // the others are counted here.
  if (!ContentRules::ClearKind(ContentRules::KindOf(chosen_.id))) CountEntry(chosen_.id);
  if (core::Database* db = core::Database::Instance()) db->Save();
}

void Content::CountEntry(int dungeonId) {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  // A count at the largest 32-bit value stays there instead of overflowing; the first entry adds
  // the record with 1.
  if (tables::ContentList* c = Counter(dungeonId))
    c->count = c->count < std::numeric_limits<int32_t>::max() ? c->count + 1 : c->count;
  else
    db->content.emplace_back(ContentRules::CounterId(dungeonId), 1);
}

void Content::ContentReset() {
  engine::Object* panel = resetPanel.Get();
  auto hide = [panel] {
    if (panel) panel->SetActive(false);
  };
  core::Database* db = core::Database::Instance();
  const std::optional<int> count = CountOf(selectedId_);
  // Paid only while there is an entry to give back: the panel may have stayed open
  // over the daily reset, or been answered twice.
  if (!db || !count || *count != ContentRules::kEntriesPerDay ||
      !ContentRules::Resettable(selectedId_)) {
    hide();
    return;
  }
  // Too little cash leaves the panel open and the counter untouched.
  if (db->cash < ContentRules::kResetCash) {
    if (auto* panels = core::PanelManager::Instance()) panels->Panel("notEnough_Cash");
    return;
  }
  const int64_t before = db->cash;
  db->Cash_Minus(ContentRules::kResetCash);
  const int counter = ContentRules::CounterId(selectedId_);
  // The record is removed and not set to 0, because Enter takes a missing record as a free entry
  // and a stored 0 would match none of its branches.
  std::erase_if(db->content, [counter](const tables::ContentList& c) { return c.id == counter; });
  db->Save();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency("cash", before, db->cash, ContentRules::kResetCash, "content",
                              "content");
  Refresh();
  hide();
}

void Content::Exit() {
  // Emptied first, so that leaving has no outcome: a later Clear or TimeOutClear finds no run.
  run_.reset();
  if (field::Controller* c = field::Controller::Instance()) c->AutoOFF();
  if (field::MapManager* maps = field::MapManager::Instance()) maps->Transport(0, 0);
  ShowExitButton(false);
}

void Content::Desc(int dungeonId) const {
  const std::string_view key = ContentRules::DescKey(ContentRules::KindOf(dungeonId));
  if (key.empty()) return;
  if (auto* panels = core::PanelManager::Instance()) panels->InPanel(key);
}

std::optional<int> Content::runId() const {
  if (!run_) return std::nullopt;
  return run_->id;
}

std::optional<int> Content::TakeOutcome() {
  if (!run_) return std::nullopt;
  const Chosen run = *run_;
  // The run is taken away before the map is tested, so a second call gets nothing, and a run whose
  // map is not the current target ends without an outcome.
  run_.reset();
  const field::MapManager* maps = field::MapManager::Instance();
  if (!maps || maps->Target_Map() != run.map) return std::nullopt;
  return run.id;
}

void Content::Clear() {
  // The kind is tested before TakeOutcome, which empties run_; a call for a kind that is won by
  // time must leave the run for TimeOutClear.
  if (!run_ || !ContentRules::ClearKind(ContentRules::KindOf(run_->id))) return;
  const std::optional<int> id = TakeOutcome();
  if (!id) return;
  if (field::Controller* c = field::Controller::Instance()) c->AutoOFF();
  CountEntry(*id);
  if (auto* panels = core::PanelManager::Instance()) panels->InPanel("content_Clear");
  EnableTimer(false);
  if (ContentRules::KindOf(*id) == ContentRules::kExp) ExpBonus(*id);
  for (const DungeonEvent& e : ClearEvents(ContentRules::KindOf(*id))) Raise(e, counters);
  // One save follows the counted entry, the experience and the raised events.
  if (core::Database* db = core::Database::Instance()) db->Save();
}

void Content::ExpBonus(int id) {
  core::Database* db = core::Database::Instance();
  const field::Stat* stat = field::Stat::Instance();
  const field::MonsterDatabase* monsters = field::MonsterDatabase::Instance();
  const ContentRules::Bonus b = ContentRules::BonusOf(id);
  // A bonus monster of 0 means that there is no bonus to work out for this dungeon.
  if (!db || !db->slot || !stat || !monsters || b.monster == 0) return;
  const auto row = monsters->Row(b.monster);
  if (!row) return;
  const int32_t bonus = ContentRules::ExpBonus(id, stat->exp, row->exp);
  // A slot at the level cap gains nothing and gets no message, and neither does a bonus of 0 or
  // less.
  if (bonus <= 0 || db->slot->lv >= ContentRules::kMaxLevel) return;
  db->slot->exp = ContentRules::RaiseExp(db->slot->exp, bonus);
  if (auto* info = core::InfoText::Instance()) info->Info("exp", bonus);
}

void Content::TimeOutClear() {
  const std::optional<int> id = TakeOutcome();
  if (!id) return;
  if (field::Controller* c = field::Controller::Instance()) c->AutoOFF();
  const int kind = ContentRules::KindOf(*id);
  // Running out of time is a win for kinds that are not counted on clear and a failure for those
  // that had to be cleared before it.
  const bool clear = !ContentRules::ClearKind(kind);
  if (auto* panels = core::PanelManager::Instance())
    panels->InPanel(clear ? "content_Clear" : "content_Fail");
  if (kind == ContentRules::kBoss || kind == ContentRules::kStone ||
      kind == ContentRules::kMaterial)
    if (field::BossHp* bar = field::BossHp::Instance()) bar->Close();
  for (const DungeonEvent& e : TimeOutEvents(kind)) Raise(e, counters);
  StopMonsters();
  if (core::Database* db = core::Database::Instance()) db->Save();
}

void Content::StopMonsters() {
  engine::Object* group = world().Find(kMonsterGroup);
  if (!group) return;
  // The group is switched off and each monster's own component as well, so switching the group on
  // again does not by itself set them going.
  group->SetActive(false);
  for (const auto& child : group->children())
    if (auto* m = child->GetComponent<field::Monster>()) m->SetEnabled(false);
}

void Content::ShowExitButton(bool shown) {
  if (engine::Object* b = exitButton.Get()) b->SetActive(shown);
}

// Only the timer's canvas is switched; whether its object is active is left alone.
void Content::EnableTimer(bool enabled) {
  if (Content_Timer* t = timer.Get()) SetCanvas(&t->object(), enabled);
}

// The view passes its calls on through a ref and does nothing when that is empty.
void Content_View::ShowExitButton(bool shown) {
  if (Content* c = content.Get()) c->ShowExitButton(shown);
}

void Content_View::EnableTimer(bool enabled) {
  if (Content* c = content.Get()) c->EnableTimer(enabled);
}

}  // namespace progression
