#include "scenes/StoryWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "progression/guide/Guide.h"
#include "progression/guide/Guide_Slot.h"
#include "progression/story/Story_Main.h"
#include "scenes/ItemCell.h"
#include "scenes/SceneParts.h"
#include "scenes/WindowParts.h"
#include "tables/ArtPaths.h"
#include "tables/CopyTable.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Color kLock{0, 0, 0, 0.55f};
constexpr Color kPortrait{0.5f, 0.55f, 0.6f, 1};
constexpr Vec2 kRowSize{860, 96};
constexpr const char* kLockMark = "\u2715";  // a sign, the same in every language

// Mission `id`'s row: its name (under the first child) and description (under the
// second), "Slot", "Button", "Clear" and the "Lock" over the whole row.
void GuideRow(Object* content, int id) {
  ui::Image* back = ui::CreateImage(content, "Guide_" + std::to_string(id), {}, kRowSize, kRow);
  Object* row = &back->object();
  Object* name = ui::CreateRect(row, "Name", {-130, 22}, {520, 40});
  Label(name, "Text", core::TermKeys::GuideName(id), {}, {520, 40}, 24)->hAlign =
      video::HAlign::Left;
  Object* desc = ui::CreateRect(row, "Desc", {-130, -22}, {520, 30});
  Label(desc, "Text", core::TermKeys::GuideDesc(id), {}, {520, 30}, 18)->hAlign =
      video::HAlign::Left;
  CreateItemCell(row, "Slot", {210, 0}, 76);
  ui::Button* button = ClaimButton(row, {345, 0}, kRow);
  // The row writes its caption itself: "Get" or the count.
  if (auto* term = button->object().children()[0]->GetComponent<loc::LocalizedText>())
    term->term.clear();
  ui::Image* lock = ui::CreateImage(row, "Lock", {}, kRowSize, kLock);
  ui::CreateText(&lock->object(), "Mark", kLockMark, {345, 0}, {60, 60}, 40)->raycastTarget = false;
  lock->object().SetActive(false);
  auto* slot = row->AddComponent<progression::Guide_Slot>();
  slot->id = id;
  button->onClick.AddListener([s = slot->ref<progression::Guide_Slot>()] {
    if (s) s->Reward();
  });
}

std::vector<int> GuideIds() {
  std::vector<int> ids;
  for (const auto& r : tables::CopyTable<tables::GuideTable>())
    if (std::find(ids.begin(), ids.end(), r.id) == ids.end()) ids.push_back(r.id);
  return ids;
}

// The dialog: the portrait on the left, the typed text beside it; a tap anywhere on it
// turns the page.
void Dialog(Object* canvas, progression::Story_Main* story) {
  auto s = story->ref<progression::Story_Main>();
  ui::Button* back = ui::CreateButton(canvas, "Desc", "", {0, 175}, {940, 200}, kWindowPanel);
  back->onClick.AddListener([s] {
    if (s) s->Process_2();
  });
  Object* dialog = &back->object();
  ui::Image* portrait = ui::CreateImage(dialog, "Portrait", {-360, 0}, {170, 170}, {1, 1, 1, 1});
  portrait->raycastTarget = false;
  ui::Text* text = ui::CreateText(dialog, "Text", "", {100, 0}, {700, 180}, 26);
  text->hAlign = video::HAlign::Left;
  text->wrap = true;
  text->raycastTarget = false;
  story->desc = dialog->ref();
  story->characterImage = portrait->ref<ui::Image>();
  story->text_Desc = text->ref<ui::Text>();
  for (int i = 0; i < tables::art::kStoryPortraits; ++i)
    story->sprites.push_back(video::Sprite::FromPath(tables::art::StoryPortrait(i), kPortrait));
}

template <class F>
Object* PageButton(Object* page, std::string name, const char* term, Vec2 at, F&& onClick) {
  ui::Button* b = TermButton(page, std::move(name), term, at, {200, 60}, kWindowButton);
  b->onClick.AddListener(std::forward<F>(onClick));
  return &b->object();
}

// The objective page: the header, the objective, the reward and the four buttons.
void ObjectivePage(Object* canvas, progression::Story_Main* story) {
  using Terms = core::ScreenTerms::StoryMain;
  auto s = story->ref<progression::Story_Main>();
  ui::Image* back = ui::CreateImage(canvas, "Info", {0, 60}, {760, 400}, kWindowPanel);
  Object* page = &back->object();
  ui::Text* header = ui::CreateText(page, "Clear", "", {0, 160}, {700, 50}, 34);
  ui::Text* objective = ui::CreateText(page, "InfoDesc", "", {-60, 20}, {580, 200}, 24);
  objective->wrap = true;
  objective->hAlign = video::HAlign::Left;
  items::Slot* cell = CreateItemCell(page, "Slot", {300, 40}, 90);
  story->info = page->ref();
  story->text_Clear = header->ref<ui::Text>();
  story->text_infoDesc = objective->ref<ui::Text>();
  story->slot = cell->ref<items::Slot>();
  story->buttonAccept = PageButton(page, "Accept", Terms::story_Main_Accept, {0, -150}, [s] {
                          if (s) s->Process_3();
                        })->ref();
  story->buttonReward = PageButton(page, "Reward", "Quest/quest_Get", {0, -150}, [s] {
                          if (s) s->Reward();
                        })->ref();
  story->buttonTeleport =
      PageButton(page, "Teleport", Terms::story_Main_Teleport, {-120, -150}, [s] {
        if (s) s->Teleport();
      })->ref();
  story->buttonClose = PageButton(page, "Close", "Quest/quest_Back", {120, -150}, [s] {
                         if (s) s->InfoClose();
                       })->ref();
}

// The tracker: a line on the map's screen below the play-time button; a tap on it
// opens the story.
void Tracker(engine::World& world, progression::Story_Main* story) {
  Object* hud =
      ui::CreateCanvas(world, "StoryHud", ui::RenderMode::ScreenOverlay, core::SortOrder::kHud);
  ui::Button* line = ui::CreateButton(hud, "Tracker", "", {-400, 75}, {460, 44}, {0, 0, 0, 0.35f});
  ui::Text* text = line->object().children()[0]->GetComponent<ui::Text>();
  text->fontSize = 20;
  text->hAlign = video::HAlign::Left;
  line->onClick.AddListener([s = story->ref<progression::Story_Main>()] {
    if (s) s->InfoOpen();
  });
  story->text_Name = text->ref<ui::Text>();
}

}  // namespace

progression::Guide* AddGuideWindow(engine::World& world, Object* root, Object* hud) {
  auto* guide = Window<progression::Guide>(
      world, root, "Guide", core::ScreenTerms::Guide::guide_Title, kWindowSize, 40, false);
  Object* content = RowList(&guide->object(), {0, -30}, {kWindowSize.x - 40, 500});
  for (int id : GuideIds()) GuideRow(content, id);
  ui::Button* open = TermButton(hud, "GuideButton", core::ScreenTerms::Guide::guide_Title,
                                {-565, 135}, {130, 56}, kWindowButton);
  open->object().children()[0]->GetComponent<ui::Text>()->fontSize = 20;
  open->onClick.AddListener([g = guide->ref<progression::Guide>()] {
    if (g) g->Open();
  });
  guide->icon = open->object().ref();
  return guide;
}

void AddStory(engine::World& world) {
  // Not modal and beneath the interface: the offer stays open until it is accepted, and
  // the field plays on beside it, its dialog along the top, clear of the controls and
  // of the screen's middle.
  Object* canvas = InterfaceCanvas(world, nullptr, "StoryMain", core::SortOrder::kStory);
  auto* story = canvas->AddComponent<progression::Story_Main>();
  Dialog(canvas, story);
  ObjectivePage(canvas, story);
  Tracker(world, story);
}

}  // namespace scenes
