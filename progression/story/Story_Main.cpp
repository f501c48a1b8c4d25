/*
 * Takes the character through the story table one step at a time. The saved rows are the source:
 * while a step is current, Refresh copies its row into the step fields on each Update, and the
 * tracker line reads from there. Taps move the dialog on through Process_2, Process_3 and Reward,
 * while progress comes from polling in Update and from MonsterCalc, both of which count single
 * units in CountOne. OfferNextStep picks what follows, at the start and after each claim.
 */
#include "progression/story/Story_Main.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapManager.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "progression/story/StoryStep.h"
#include "tables/ArtPaths.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

using Texts = core::LocTerms::StoryMain;

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

void SetText(const engine::Ref<ui::Text>& t, std::string text) {
  if (ui::Text* widget = t.Get()) widget->text = std::move(text);
}

std::string Part(int step, int part) {
  return loc::Localization::Translate(core::TermKeys::StoryStep(step, part));
}

// The introduction and the objective, as the objective page shows them.
std::string InfoText(const tables::Story_MainTable& row) {
  return Part(row.id, 1) + "\n" + StoryStep::ObjectiveText(row);
}

}  // namespace

void Story_Main::AddTableRow() {
  storyMainDB = tables::CopyTable<tables::Story_MainTable>();
}

tables::RowRef<tables::Story_MainTable> Story_Main::Row(int step) const {
  return storyMainDB.Find([step](const tables::Story_MainTable& r) { return r.id == step; });
}

// The pointer leads into the slot's own list, so writing through it changes the save data
// directly. Do not keep it across a row being added or erased, which can move the rows.
tables::Story_MainList* Story_Main::Saved(core::Database& db, int step) {
  if (!db.slot) return nullptr;
  auto& rows = db.slot->story_Main;
  auto it = std::find_if(rows.begin(), rows.end(),
                         [step](const tables::Story_MainList& s) { return s.id == step; });
  return it == rows.end() ? nullptr : &*it;
}

// A material may lie in several stacks, so they are summed in 64 bits and the total is capped: two
// stacks of 2,000,000,000 come back as 2,147,483,647. Without a store the answer is 0.
int Story_Main::Held(int id) {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!store) return 0;
  int64_t total = 0;
  for (const auto& stack : store->etcInfo)
    if (stack && stack->id == id) total += stack->quantity;
  return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

int Story_Main::LiveCount(const tables::Story_MainTable& row, const tables::Story_MainList& saved) {
  if (StoryStep::Kind(row.id) == StepKind::Collection) return Held(StoryStep::Target(row.id));
  return saved.count;
}

// The window is hidden before OfferNextStep, which may open it for an offer; the other way round
// that offer would be hidden. Pruning looks up table rows, so it follows AddTableRow.
void Story_Main::Start() {
  AddTableRow();
  ShowCanvas(false);
  Show(desc, false);
  Show(info, false);
  SetText(text_Name, Texts::story_Main_Ready());
  SetText(text_Clear, Texts::story_Main_Start());
  PruneSavedSteps();
  OfferNextStep();
}

void Story_Main::Update() {
  // Refresh has to come first: it sets stepCount from the save, and PollCollection then replaces
  // it with the number of pieces held.
  Refresh();
  PollStepProgress();
  if (!trackerStarted) {
    trackerStarted = true;
    tracker_ = StartRoutine(PollLoop());
  }
}

void Story_Main::PruneSavedSteps() {
  core::Database* db = core::Database::Instance();
  // A table that did not load says nothing of which steps are gone: keep every row.
  if (!db || !db->slot || storyMainDB.empty()) return;
  auto& rows = db->slot->story_Main;
  // The index moves only past a kept row, since erasing brings the next one into its place. With
  // saved ids 3, 99, 4 and no 99 in the table, 4 slides to index 1 and is tested there.
  for (size_t i = 0; i < rows.size();) {
    if (Row(rows[i].id)) {
      ++i;
      continue;
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    db->Save();
  }
}

void Story_Main::OfferNextStep() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  // Claimed rows are passed over and the first other row decides. With step 1 claimed and step 2
  // accepted, 2 becomes current; with no saved row for 2, it is offered instead.
  for (size_t i = 0; i < storyMainDB.size(); ++i) {
    const tables::Story_MainTable& row = storyMainDB[i];
    const tables::Story_MainList* saved = Saved(*db, row.id);
    if (!saved) {
      offeredStep = row.id;
      ShowOffer(row);
      return;
    }
    if (saved->clear == 0) {
      currentStep = row.id;
      return;
    }
    if (i + 1 == storyMainDB.size()) currentStep = 0;  // the story is finished
  }
}

void Story_Main::Process_3() {
  core::Database* db = core::Database::Instance();
  if (!db || !db->slot || currentStep != 0) return;
  auto next = storyMainDB.Find([db](const auto& r) { return !Saved(*db, r.id); });
  // Only the step the dialog offers, once: a second tap finds it current.
  if (!next || next->id != offeredStep) return;
  db->slot->story_Main.emplace_back(next->id, 0, 0);
  db->Save();
  currentStep = next->id;
  ShowCanvas(false);
  Refresh();
}

void Story_Main::Refresh() {
  if (currentStep == 0) return;
  core::Database* db = core::Database::Instance();
  auto row = Row(currentStep);
  const tables::Story_MainList* saved = db ? Saved(*db, currentStep) : nullptr;
  if (!row || !saved) return;
  stepCount = saved->count;
  stepClear = saved->clear;
  stepRequire = row->require;
  stepNeed = row->need;
  stepMap = row->map;
  if (auto* canvas = object().GetComponent<ui::Canvas>(); canvas && canvas->shown())
    SetText(text_infoDesc, InfoText(*row));
}

// Hunt steps do nothing here because MonsterCalc counts them. The arrival and dungeon conditions
// can stay true for many frames, and the limit in CountOne is what stops them: with require 1, the
// first such frame counts and later ones change nothing.
void Story_Main::PollStepProgress() {
  core::Database* db = core::Database::Instance();
  tables::Story_MainList* saved = db && currentStep != 0 ? Saved(*db, currentStep) : nullptr;
  if (!saved) return;
  const int target = StoryStep::Target(currentStep);
  switch (StoryStep::Kind(currentStep)) {
    case StepKind::Arrival:
      // The loaded map: during a travel the target is the next one, whose own story
      // counts the arrival and opens its clear dialog.
      if (const field::MapManager* maps = field::MapManager::Instance();
          maps && !maps->Travelling() && maps->Target_Map() == target)
        CountOne(*saved);
      break;
    case StepKind::Collection:
      PollCollection(*saved);
      break;
    case StepKind::BossDungeon:
      // Today's counters: the daily reset empties them, so a clear counts on its day.
      if (std::any_of(db->content.begin(), db->content.end(),
                      [target](const tables::ContentList& c) { return c.id == target; }))
        CountOne(*saved);
      break;
    case StepKind::Hunt:
    case StepKind::None:
      break;
  }
}

// The tracker gets the full number held and the save a number capped at require, and both fall
// again when materials go. With require 10, holding 12 shows 12 and saves 10; selling down to 7
// saves 7.
void Story_Main::PollCollection(tables::Story_MainList& saved) {
  auto row = Row(currentStep);
  if (!row) return;
  const int held = Held(StoryStep::Target(currentStep));
  stepCount = held;
  if (saved.clear != 0) return;
  const int count = std::min(held, row->require);
  if (saved.count == count) return;  // saved only when it changes
  saved.count = count;
  if (core::Database* db = core::Database::Instance()) db->Save();
}

// A full or claimed step is refused, so counting here cannot pass require. With require 3, going
// from 2 to 3 saves first and then opens the clear dialog through RefreshCount; a further call
// returns early.
void Story_Main::CountOne(tables::Story_MainList& saved) {
  auto row = Row(saved.id);
  if (!row || saved.count >= row->require || saved.clear != 0) return;
  ++saved.count;
  if (core::Database* db = core::Database::Instance()) db->Save();
  RefreshCount(saved.id);
}

void Story_Main::MonsterCalc(int monsterId) {
  if (const int step = StoryStep::HuntStep(monsterId)) Check(step);
}

void Story_Main::Check(int step) {
  core::Database* db = core::Database::Instance();
  if (!db || step != currentStep) return;
  if (tables::Story_MainList* saved = Saved(*db, step)) CountOne(*saved);
}

void Story_Main::RefreshCount(int step) {
  core::Database* db = core::Database::Instance();
  const tables::Story_MainList* saved = db ? Saved(*db, currentStep) : nullptr;
  if (saved) stepCount = saved->count;
  auto row = Row(step);
  if (step == currentStep && saved && row && saved->count >= row->require) ShowClearDialog();
}

bool Story_Main::CurrentComplete() {
  core::Database* db = core::Database::Instance();
  auto row = Row(currentStep);
  const tables::Story_MainList* saved = db ? Saved(*db, currentStep) : nullptr;
  return row && saved && LiveCount(*row, *saved) >= row->require;
}

void Story_Main::Reward() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store || currentStep == 0) return;
  // The rows and the materials as they are now: a second tap finds the step claimed,
  // and materials sold since the last frame are not counted.
  const int step = currentStep;
  auto row = Row(step);
  tables::Story_MainList* saved = Saved(*db, step);
  // A tap that finds nothing to claim changes nothing, not even the window: a second
  // tap in the frame of the first leaves the next offer open.
  if (!row || !saved || saved->clear != 0 || LiveCount(*row, *saved) < row->require) return;
  // Hidden before the claim because OfferNextStep below may open the window for the next step;
  // hiding it afterwards would close that offer.
  ShowCanvas(false);
  const bool collection = StoryStep::Kind(step) == StepKind::Collection;
  const bool paid = PayClaim(
      world(), *db, *store, row->item, row->quantity, "story_Main",
      [&] {
        // Marking the row claimed is what lets OfferNextStep pass it, and currentStep must be 0
        // before Process_3 accepts another step. The removal asks for require pieces, not for
        // everything held: 10 when 12 are held and 10 are needed.
        saved->clear = 1;
        if (collection) store->EtcRemove(std::to_string(StoryStep::Target(step)), row->require);
        currentStep = 0;
      },
      items::kAnyItem);
  if (!paid) return;
  OfferNextStep();
  // ShowOffer already hides this page, but after the last step there is no offer, so it is hidden
  // here as well.
  Show(info, false);
}

void Story_Main::InfoOpen() {
  if (currentStep == 0) {
    OfferNextStep();
    return;
  }
  // PollCollection opens no dialog when the materials are complete, so for a collection step this
  // tap leads to it.
  if (CurrentComplete()) {
    ShowClearDialog();
    return;
  }
  auto row = Row(currentStep);
  if (!row) return;
  ShowCanvas(true);
  Show(desc, false);
  SetText(text_Clear, Texts::story_Main_Start());
  SetText(text_infoDesc, InfoText(*row));
  ShowRewardSlot();
  Show(info, true);
  Show(buttonAccept, false);
  Show(buttonReward, false);
  Show(buttonTeleport, row->map != 0);
  Show(buttonClose, true);
}

void Story_Main::InfoClose() {
  ShowCanvas(false);
  Show(info, false);
}

void Story_Main::ShowClearDialog() {
  auto row = Row(currentStep);
  if (!row) return;
  ShowCanvas(true);
  Show(desc, true);
  Show(info, false);
  ShowPortrait(row->character);
  TypeText(Part(row->id, 3));
  // Makes the next tap in Process_2 skip the objective text and go straight to the page with the
  // reward button.
  pageShown = true;
}

void Story_Main::ShowOffer(const tables::Story_MainTable& row) {
  ShowCanvas(true);
  Show(desc, true);
  Show(info, false);
  ShowPortrait(row.character);
  TypeText(Part(row.id, 1));
  RestartLock();
}

void Story_Main::Process_2() {
  if (inputLocked) return;
  RestartLock();
  core::Database* db = core::Database::Instance();
  // An offer takes two taps: the first types the objective, the second opens the page. With steps
  // 1 and 2 saved and 3 offered, the loop passes 1 and 2, types 3 and returns. When every row is
  // saved, the loop runs out with pageShown set and the page opens on the same tap.
  if (!pageShown && db) {
    for (const auto& row : storyMainDB) {
      if (Saved(*db, row.id)) {
        pageShown = true;
        continue;
      }
      Show(desc, true);
      const std::string objective = StoryStep::ObjectiveText(row);
      TypeText(objective);
      SetText(text_infoDesc, Part(row.id, 1) + "\n" + objective);
      pageShown = true;
      return;
    }
  }
  if (pageShown) ShowObjectivePage();
}

// Serves both an offer and a claim, showing either the accept or the reward button. Clearing
// pageShown at the end makes the next offer begin with its objective text again.
void Story_Main::ShowObjectivePage() {
  Show(desc, false);
  Show(info, true);
  ShowRewardSlot();
  const bool complete = currentStep != 0 && CurrentComplete();
  SetText(text_Clear, complete ? Texts::story_Main_Clear() : Texts::story_Main_Start());
  Show(buttonAccept, !complete);
  Show(buttonReward, complete);
  Show(buttonTeleport, false);
  Show(buttonClose, false);
  pageShown = false;
}

void Story_Main::ShowRewardSlot() {
  items::Slot* cell = slot.Get();
  if (!cell) return;
  auto row = Row(currentStep != 0 ? currentStep : offeredStep);
  if (row) {
    cell->ShowReward(row->item, row->quantity);
  } else {
    cell->ClearRecords();
    cell->Refresh();
  }
}

void Story_Main::ShowPortrait(int index) {
  ui::Image* image = characterImage.Get();
  if (!image) return;
  if (index >= 0 && static_cast<size_t>(index) < sprites.size()) {
    image->sprite = sprites[static_cast<size_t>(index)];
    return;
  }
  // A portrait the scene does not have: the placeholder shape, as any missing art.
  image->sprite =
      video::Sprite::FromPath(tables::art::StoryPortrait(index), {0.5f, 0.55f, 0.6f, 1});
  image->sprite.label = " ";
}

void Story_Main::TypeText(const std::string& text) {
  // An unfinished tween would go on writing the old text into the same widget, so it is stopped
  // before the new one starts.
  typing_.Kill();
  ui::Text* widget = text_Desc.Get();
  if (!widget) return;
  widget->text.clear();
  // The callback holds the reference and looks the widget up on each call, since the text can be
  // gone before the typing ends.
  typing_ = tween::TypeText(
      widget->object(),
      [t = text_Desc](const std::string& shown) {
        if (ui::Text* w = t.Get()) w->text = shown;
      },
      text, kTypeSeconds);
}

engine::Routine Story_Main::Delay() {
  inputLocked = true;
  co_await engine::Wait(kLockSeconds);
  inputLocked = false;
}

void Story_Main::RestartLock() {
  // One handle holds the lock so that a new one can replace a running one; side by side, the older
  // wait would end first and unlock the input early.
  RestartRoutine(delayRoutine, Delay());
}

engine::Routine Story_Main::PollLoop() {
  while (true) {
    RefreshTracker();
    co_await engine::Wait(kTrackerSeconds);
  }
}

void Story_Main::RefreshTracker() {
  ui::Text* tracker = text_Name.Get();
  if (!tracker) return;
  auto row = currentStep != 0 ? Row(currentStep) : nullptr;
  if (!row) {
    tracker->text = Texts::story_Main_Ready();
    tracker->color = kWhite;
    return;
  }
  tracker->text = StoryStep::TrackerText(*row, stepCount);
  tracker->color = stepCount < row->require ? kWhite : kGreen;
}

void Story_Main::Teleport() {
  core::Database* db = core::Database::Instance();
  field::MapManager* maps = field::MapManager::Instance();
  auto row = currentStep != 0 ? Row(currentStep) : nullptr;
  // A step without a map has no teleport; a tap while the character is dead or the
  // map is changing starts nothing.
  if (!db || !db->slot || !maps || !row || row->map == 0 || !maps->MayTravel()) return;
  if (maps->EventMap()) {
    ShowMessage("etc_CantMove");
    return;
  }
  if (db->slot->map == row->map) {
    ShowMessage("etc_Here");
    return;
  }
  // Transport writes the saved map and saves, once the map is known to load.
  if (maps->Transport(row->map, 0)) InfoClose();
}

void Story_Main::ShowCanvas(bool shown) {
  // Only the canvas is switched, not its object, which also carries this component and its
  // polling.
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace progression
